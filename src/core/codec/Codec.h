#pragma once

// What a record's .cpp includes. Either direction takes one line a field:
//
//     void Outfit::Encode(IEncoder& coder) const
//     {
//         coder.Add("clothes", Clothes);
//         coder.AddIfSet("tucking", Tucking);
//         coder.Add("rarity", Rarity);
//     }
//
//     bool Outfit::Decode(IDecoder& coder)
//     {
//         coder.Get("clothes", Clothes);
//         coder.Get("tucking", Tucking);
//         coder.Get("rarity", Rarity, RarityType::Common);
//         return true;
//     }
//
// A field is a bool, number, text, enum (by member name) or record (by value or shared_ptr), or an optional, pair,
// vector, set or map of such, nested at will. Vectors, colours and rectangles need core/codec/GeometryCodec.h.

#include "core/codec/IDecoder.h"
#include "core/codec/IEncoder.h"
