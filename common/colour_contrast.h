// How far apart two colours stand for the eye: relative luminance and the
// contrast ratio of the web's accessibility guidelines, for what the player
// must be able to see under any palette.
#pragma once

#include <QColor>
#include <QRgb>
#include <algorithm>
#include <cmath>

namespace common {

inline double Luminance(QRgb c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(c)) + 0.7152 * channel(qGreen(c)) + 0.0722 * channel(qBlue(c));
}

inline double ContrastRatio(QRgb a, QRgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// `colour`, made lighter or darker (away from `background`) just enough to
// stand `ratio` : 1 from it; its hue kept.
inline QColor ReadableOn(QColor colour, const QColor& background, double ratio) {
    const bool lighten = Luminance(background.rgb()) < 0.18;
    for (int step = 0; step < 100 && ContrastRatio(colour.rgb(), background.rgb()) < ratio; ++step)
        colour = lighten ? colour.lighter(105) : colour.darker(105);
    // A colour that cannot get there (black lightened stays black) gives way
    // to the text's own extreme.
    if (ContrastRatio(colour.rgb(), background.rgb()) < ratio)
        colour = lighten ? QColor(Qt::white) : QColor(Qt::black);
    return colour;
}

}  // namespace common
