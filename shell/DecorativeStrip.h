#pragma once

#include "ui/BackgroundImageLabel.h"

// The strip of "images/common/back500.gif" that tops and ends the sheets, holding one full-width space.
BackgroundImageLabel *createDecorativeStrip();
