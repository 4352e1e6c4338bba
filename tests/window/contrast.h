// What a person sees: the contrast between colours, as the web's
// accessibility guidelines measure it (relative luminance).
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>
#include <algorithm>
#include <map>

#include "common/colour_contrast.h"

using common::Luminance;

inline double Contrast(QRgb a, QRgb b) {
    return common::ContrastRatio(a, b);
}

// The contrast of the text inside `box` of `image`: the colour most of the
// box shows is the background, and the pixel that stands out most from it
// is the text's ink.
inline double TextContrast(const QImage& image, QRect box) {
    box &= image.rect();
    std::map<QRgb, int> counts;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            ++counts[image.pixel(x, y) | 0xFF000000u];
    if (counts.empty())
        return 0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double best = 1;
    for (const auto& [colour, n] : counts)
        best = std::max(best, Contrast(colour, background));
    return best;
}
