#pragma once

// What a record's .cpp includes. A record lists its fields once, for both directions: see core/codec/FieldList.h.
// What a read does beyond the list goes in Decode, with one line a field:
//
//     coder.Get("clothes", Clothes);
//     coder.Get("rarity", Rarity, RarityType::Common);
//
// A field is a bool, number, text, enum (by member name) or record (by value or shared_ptr), or an optional, pair,
// vector, set or map of such, nested at will. Vectors, colours and rectangles need core/codec/GeometryCodec.h.

#include "core/codec/FieldList.h"
#include "core/codec/IDecoder.h"
#include "core/codec/IEncoder.h"
