#pragma once
// The boxes the diagram is drawn for, in pixels: every face and file takes its size from here.

#include "PaintValues.h"

// The window's paint box, which the page, the files and kannen's --size draw at too.
inline constexpr Size kWindowDiagramBox{713, 685};
// The diagram of a worksheet: the window's, less room above and below the triangle. A box this
// wide is limited by its width, and this height leaves 60 pixels over the apex and under the
// base, enough for the letter A and the base caption.
inline constexpr Size kSheetDiagramBox{713, 634};
