#pragma once

class QWidget;

namespace orvik {

// Window geometry of the radio's original tools is in twips, 1440 to the inch. These
// convert at the logical DPI of the screen `w` is on (the primary screen without one), so
// the sizes follow the user's font scaling and stay in Qt's device-independent pixels.
int TwipsToPixels(int twips, const QWidget* w = nullptr);
int PixelsToTwips(int pixels, const QWidget* w = nullptr);

} // namespace orvik
