#pragma once

#include <QWidget>

#include "ui/layout.h"
#include "ui/tile_pictures.h"

namespace zurpa {

// Creates the control that the layout describes inside its container, with
// its name, place, caption, font, text colour, tooltip and visibility. The
// container's palette gives its background.
QWidget* BuildControl(const ControlLayout& layout, QWidget* container, const TilePictures& pictures);

}  // namespace zurpa
