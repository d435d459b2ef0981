// The main window's colours and the few measures every picture shares (corner radii, strokes), so
// that all pictures of the window look like one set.
#pragma once

#include <QColor>

namespace ddz::art::palette {

// The window itself and the parts of its skin that other pictures sit on.
inline const QColor kWindow{58, 110, 165};      // the window's blue; the counts' background
inline const QColor kTitleStrip{40, 80, 126};   // the title strip, under the close button
inline const QColor kTitleEdge{84, 130, 180};   // the hairline under the title strip
inline const QColor kBottomStrip{30, 58, 92};   // the tips strip, under the star and the tips
inline const QColor kBottomEdge{76, 118, 166};  // the hairline over the tips strip
inline const QColor kPanel{47, 92, 141};        // the card board
inline const QColor kPanelBand{54, 103, 155};   // every other row of the board
inline const QColor kPanelEdge{96, 146, 198};   // the board's rim
inline const QColor kSlot{40, 80, 124};         // the empty place of a card face or a light
inline const QColor kSlotEdge{70, 118, 168};    // its rim
inline const QColor kLabel{232, 240, 248};      // words on the blue
inline const QColor kLabelDim{178, 202, 226};   // the separators, the title's shadow side
inline const QColor kTipText{214, 226, 240};    // the tips on the bottom strip

// Cards.
inline const QColor kCardPaper{253, 253, 250};
inline const QColor kCardEdge{128, 136, 148};
inline const QColor kCardRed{206, 38, 44};
inline const QColor kCardBlack{28, 32, 40};
inline const QColor kCardSmallJoker{72, 76, 84};
inline const QColor kCourtTint{246, 238, 214};  // the field behind the pip of J, Q and K
inline const QColor kBack{160, 62, 58};         // a face-down card
inline const QColor kBackLine{196, 104, 96};
inline const QColor kBaseLine{236, 196, 72};  // the yellow line under the base cards

// Marks.
inline const QColor kCount{126, 236, 122};  // the counts' digits
inline const QColor kCountShadow{32, 64, 100};
inline const QColor kStarYellow{246, 204, 64};
inline const QColor kStarYellowEdge{184, 138, 24};
inline const QColor kStarRed{228, 64, 54};
inline const QColor kStarRedEdge{150, 28, 24};
inline const QColor kPink{244, 136, 178};
inline const QColor kWarning{255, 176, 64};  // a check of the deal failed
inline const QColor kWarningEdge{176, 98, 18};

// Buttons.
inline const QColor kButton{72, 128, 188};
inline const QColor kButtonTop{88, 144, 202};
inline const QColor kButtonEdge{112, 162, 214};
inline const QColor kButtonHover{96, 152, 210};
inline const QColor kButtonHoverTop{122, 176, 226};
inline const QColor kButtonHoverEdge{176, 212, 242};
inline const QColor kButtonPressed{44, 86, 134};
inline const QColor kButtonPressedEdge{34, 66, 104};
inline const QColor kClose{54, 98, 148};
inline const QColor kCloseHover{84, 138, 196};
inline const QColor kClosePressed{200, 46, 40};

// Shared measures, in window pixels.
inline constexpr qreal kCardRadius = 3;
inline constexpr qreal kSmallCardRadius = 2.5;
inline constexpr qreal kButtonRadius = 6;
inline constexpr qreal kPanelRadius = 6;
inline constexpr qreal kHairline = 1;

}  // namespace ddz::art::palette
