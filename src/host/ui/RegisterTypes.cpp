/*
 * Makes the UI component types known by registering them, and gives the scene file reader short
 * names for many of them.
 */
#include "host/ui/RegisterTypes.h"

#include "host/base/Type.h"
#include "host/scene/SceneFile.h"
#include "host/ui/Button.h"
#include "host/ui/Canvas.h"
#include "host/ui/Image.h"
#include "host/ui/Label.h"
#include "host/ui/LayoutElement.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/ParticleEffect.h"
#include "host/ui/ScrollView.h"
#include "host/ui/Slider.h"
#include "host/ui/TextField.h"
#include "host/ui/Toggle.h"

namespace Quorvel::Host {

void RegisterUITypes()
{
    Register<Canvas, CanvasGroup, Gradient, Outline, Mask>();
    Register<Image, RoundedImage, TextureImage, DarkLayer, Label, ParticleEffect>();
    // Shorthands are plain strings which the compiler does not check against the classes, so
    // renaming a class means changing its string too. RoundedImage is registered but gets no
    // shorthand here.
    for (const char* widget : {"Image", "TextureImage", "DarkLayer", "Label", "ParticleEffect"})
        SceneFile::AddShorthand(widget);

    Register<Button, Toggle, Slider, TextField, ScrollView>();
    Register<LayoutElement, Spacer, ContentFitter, HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup>();
    for (const char* widget : {"Button", "Toggle", "Slider", "TextField", "ScrollView", "Spacer"})
        SceneFile::AddShorthand(widget);
    // These differ from the type name, so both are given: "Row" stands for HorizontalLayoutGroup.
    SceneFile::AddShorthand("Row", "HorizontalLayoutGroup");
    SceneFile::AddShorthand("Column", "VerticalLayoutGroup");
    SceneFile::AddShorthand("Grid", "GridLayoutGroup");
}

} // namespace Quorvel::Host
