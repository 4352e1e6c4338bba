/*
 * Turns a filled outline into shaded, antialiased pixels. ShapeField rasterises the outline as a
 * hard mask at several samples per pixel and uses nearestSites to store, for every sample, the
 * nearest sample on the other side of the outline; probe turns that into a signed pixel distance
 * and an outward direction. composite shades each layer at every sample, lets the topmost covering
 * layer set the colour, and averages the samples into pixel colour and coverage alpha.
 */
#include "render.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace art {

std::vector<std::int32_t> nearestSites(const std::vector<std::uint8_t>& flags, int width,
                                       int height) {
    // Felzenszwalb-Huttenlocher: exact nearest site per column, then the
    // lower envelope of parabolas along each row. Integer inputs, and the
    // only division is the envelope crossing, so the result is reproducible.
    const std::size_t count = std::size_t(width) * height;
    // Column pass: a downward sweep records the last flag above, then an upward sweep replaces it
    // only with a strictly nearer flag below, so ties keep the upper site; -1 means the column has
    // no flag.
    std::vector<std::int32_t> columnSite(count, -1);  // row of nearest site in the column
    for (int x = 0; x < width; ++x) {
        int last = -1;
        for (int y = 0; y < height; ++y) {
            if (flags[std::size_t(y) * width + x]) {
                last = y;
            }
            columnSite[std::size_t(y) * width + x] = last;
        }
        last = -1;
        for (int y = height - 1; y >= 0; --y) {
            if (flags[std::size_t(y) * width + x]) {
                last = y;
            }
            std::int32_t& site = columnSite[std::size_t(y) * width + x];
            if (last >= 0 && (site < 0 || last - y < y - site)) {
                site = last;
            }
        }
    }

    std::vector<std::int32_t> result(count, -1);
    std::vector<int> hull(static_cast<std::size_t>(width));
    std::vector<double> bound(static_cast<std::size_t>(width) + 1);
    std::vector<std::int64_t> cost(static_cast<std::size_t>(width));
    for (int y = 0; y < height; ++y) {
        const std::int32_t* sites = &columnSite[std::size_t(y) * width];
        for (int x = 0; x < width; ++x) {
            const std::int64_t dy = sites[x] < 0 ? 0 : std::int64_t(sites[x]) - y;
            // Each column q with a site defines the parabola (x - q)² + dy², and cost keeps its q²
            // + dy² part, which is all the crossing formula needs; columns without a site are
            // skipped below.
            cost[std::size_t(x)] = std::int64_t(x) * x + dy * dy;
        }
        int k = -1;
        for (int q = 0; q < width; ++q) {
            if (sites[q] < 0) {
                continue;
            }
            double s = -std::numeric_limits<double>::infinity();
            while (k >= 0) {
                const int v = hull[std::size_t(k)];
                // This is where q's parabola crosses the hull's last one; if that point is not
                // past bound[k], where the last one starts being lowest, that parabola is never
                // lowest and is dropped.
                s = double(cost[std::size_t(q)] - cost[std::size_t(v)]) / double(2 * (q - v));
                if (s > bound[std::size_t(k)]) {
                    break;
                }
                --k;
            }
            ++k;
            hull[std::size_t(k)] = q;
            bound[std::size_t(k)] = k == 0 ? -std::numeric_limits<double>::infinity() : s;
            bound[std::size_t(k) + 1] = std::numeric_limits<double>::infinity();
        }
        // No column in this row has a site, so no flag exists anywhere and the row stays -1.
        if (k < 0) {
            continue;
        }
        int j = 0;
        for (int x = 0; x < width; ++x) {
            while (bound[std::size_t(j) + 1] < x) {
                ++j;
            }
            const int sx = hull[std::size_t(j)];
            result[std::size_t(y) * width + x] = sites[sx] * width + sx;
        }
    }
    return result;
}

ShapeField::ShapeField(const QPainterPath& path, int pxWidth, int pxHeight, int samplesPerPixel)
    : width_(pxWidth * samplesPerPixel),
      height_(pxHeight * samplesPerPixel),
      scale_(samplesPerPixel) {
    // The 8192 sample limit keeps every index below 8192 * 8192 = 67108864, inside int32.
    if (pxWidth < 1 || pxHeight < 1 || samplesPerPixel < 1 || width_ > 8192 || height_ > 8192) {
        throw std::invalid_argument("shape raster size out of range");
    }
    // A hard-edged mask: each sample is either inside or outside. Smoothing
    // comes from averaging samples later, not from the painter.
    QImage mask(width_, height_, QImage::Format_RGB32);
    mask.fill(Qt::black);
    {
        QPainter painter(&mask);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.scale(samplesPerPixel, samplesPerPixel);
        QPainterPath filled = path;
        filled.setFillRule(Qt::WindingFill);
        painter.fillPath(filled, Qt::white);
    }
    inside_.resize(std::size_t(width_) * height_);
    std::vector<std::uint8_t> outside(inside_.size());
    for (int y = 0; y < height_; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(mask.constScanLine(y));
        for (int x = 0; x < width_; ++x) {
            const bool in = qGreen(line[x]) >= 128;
            inside_[std::size_t(y) * width_ + x] = in ? 1 : 0;
            outside[std::size_t(y) * width_ + x] = in ? 0 : 1;
        }
    }
    // Inside samples look up the nearest outside one and the reverse, which probe relies on.
    nearestOutside_ = nearestSites(outside, width_, height_);
    nearestInside_ = nearestSites(inside_, width_, height_);
}

ShapeField ShapeField::withFinerPixels(int factor) const {
    if (factor < 1 || scale_ % factor != 0) {
        throw std::invalid_argument("pixels must split the samples evenly");
    }
    // Copies every sample vector and changes only the divisor from sample to pixel distances, e.g.
    // 8 samples per pixel with factor 2 gives 4.
    ShapeField finer = *this;
    finer.scale_ = scale_ / factor;
    return finer;
}

ShapeField::Probe ShapeField::probe(int sx, int sy) const {
    const std::size_t i = std::size_t(sy) * width_ + sx;
    const bool in = inside_[i] != 0;
    const std::int32_t site = in ? nearestOutside_[i] : nearestInside_[i];
    // No sample of the other kind exists, so the whole grid is on one side; the distance is a
    // size-based bound with no direction.
    if (site < 0) {
        const double far = double(width_ + height_) / scale_;
        return Probe{in ? far : -far, 0.0, 0.0};
    }
    const double dx = double(site % width_ - sx);
    const double dy = double(site / width_ - sy);
    const double d = std::sqrt(dx * dx + dy * dy);
    // The outline runs between the two neighbouring samples, half a sample
    // from each of them.
    const double distance = (d - 0.5) / scale_;
    // With 4 samples per pixel, a neighbour one sample away gives (1 - 0.5) / 4 = 0.125 pixels;
    // outside samples negate both values, so the direction still points outward.
    if (in) {
        return Probe{distance, dx / d, dy / d};
    }
    return Probe{-distance, -dx / d, -dy / d};
}

namespace {

struct Accum {
    double r = 0;
    double g = 0;
    double b = 0;
};

void setColour(Accum& c, Rgb v) {
    c = Accum{double(v.r), double(v.g), double(v.b)};
}

void mixColour(Accum& c, Rgb base, Rgb toward, double amount) {
    c.r = base.r + (double(toward.r) - base.r) * amount;
    c.g = base.g + (double(toward.g) - base.g) * amount;
    c.b = base.b + (double(toward.b) - base.b) * amount;
}

// Shades one sample of a layer; false when the sample is beyond the rim.
bool shade(const Layer& layer, int sx, int sy, Accum& out) {
    const ShapeField::Probe p = layer.field->probe(sx, sy);
    const Shading& s = layer.shading;
    // Outside the outline only the rim band covers; beyond rimWidth the sample is left untouched.
    if (p.distance <= 0.0) {
        if (-p.distance >= s.rimWidth) {
            return false;
        }
        setColour(out, s.rim);
        return true;
    }
    if (p.distance >= s.bevelWidth) {
        setColour(out, s.body);
        return true;
    }
    // A chamfer sloping down towards the outline: its brightness follows how
    // squarely the slope faces the light.
    const double facing = p.nx * s.lightX + p.ny * s.lightY;
    // With the default light, a top edge with outward normal (0, -1) faces 0.8 and goes 80% of the
    // way from body to light.
    if (facing >= 0.0) {
        mixColour(out, s.body, s.light, facing);
    } else {
        mixColour(out, s.body, s.dark, -facing);
    }
    return true;
}

std::uint8_t toByte(double v) {
    const double r = std::floor(v + 0.5);
    return std::uint8_t(r < 0.0 ? 0.0 : (r > 255.0 ? 255.0 : r));
}

}  // namespace

Picture composite(int width, int height, const std::vector<Layer>& layers,
                  std::optional<Rgb> ground) {
    if (layers.empty()) {
        throw std::invalid_argument("nothing to composite");
    }
    // Every layer must match the first layer's sample grid, so one sample index means the same
    // spot in every field.
    const int scale = layers.front().field->samplesPerPixel();
    for (const Layer& layer : layers) {
        if (layer.field->samplesPerPixel() != scale ||
            layer.field->sampleWidth() != width * scale ||
            layer.field->sampleHeight() != height * scale) {
            throw std::invalid_argument("layers must share one sample grid");
        }
    }
    Picture picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            Accum sum;
            int covered = 0;
            for (int sy = y * scale; sy < (y + 1) * scale; ++sy) {
                for (int sx = x * scale; sx < (x + 1) * scale; ++sx) {
                    Accum c;
                    bool any = false;
                    // A ground colour covers every sample, so alpha is then always 255.
                    if (ground) {
                        setColour(c, *ground);
                        any = true;
                    }
                    for (const Layer& layer : layers) {
                        // shade is called before the || so every layer runs; each covering layer
                        // overwrites c, so the topmost one wins.
                        any = shade(layer, sx, sy, c) || any;
                    }
                    if (any) {
                        sum.r += c.r;
                        sum.g += c.g;
                        sum.b += c.b;
                        ++covered;
                    }
                }
            }
            // Integer rounding keeps "at least half covered" exactly the same
            // as alpha >= 128, which is what the icon masks rely on.
            const int samples = scale * scale;
            // With 16 samples, 8 covered gives (2040 + 8) / 16 = 128 and 7 covered gives 112.
            picture.alpha[std::size_t(y) * width + x] =
                std::uint8_t((255 * covered + samples / 2) / samples);
            // Uncovered pixels keep the black that Picture starts with.
            if (covered > 0) {
                picture.at(x, y) =
                    Rgb{toByte(sum.r / covered), toByte(sum.g / covered), toByte(sum.b / covered)};
            }
        }
    }
    return picture;
}

}  // namespace art
