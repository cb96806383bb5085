#include "kit/profile_thin.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

float turnBetween(Point2 a, Point2 b) {
    return std::acos(std::fmax(-1.0f, std::fmin(1.0f, a.first * b.first + a.second * b.second)));
}

struct Thinning {
    const Profile& p;
    const std::vector<Point2>& segment;  // each segment's outward normal
    float tolerance, maxTurn;
    std::vector<bool>& keep;

    // Keeps the point furthest from the chord from `first` to `last`, and so on within
    // both halves, until every chord lies within the tolerance and turns through no more
    // than maxTurn (so a small rounded rim keeps its rings where a long gentle curve
    // loses most of them).
    void span(size_t first, size_t last) {
        const float dr = p[last].r - p[first].r, dy = p[last].y - p[first].y;
        const float len = std::sqrt(dr * dr + dy * dy);
        size_t worst = first;
        float worstDistance = -1, turn = 0;
        for (size_t i = first + 1; i < last; ++i) {
            const float wr = p[i].r - p[first].r, wy = p[i].y - p[first].y;
            const float d = len > 1e-6f ? std::fabs(wr * dy - wy * dr) / len : std::sqrt(wr * wr + wy * wy);
            if (d > worstDistance) {
                worstDistance = d;
                worst = i;
            }
            turn += turnBetween(segment[i - 1], segment[i]);
        }
        if (last - first < 2 || (worstDistance <= tolerance && turn <= maxTurn)) return;
        keep[worst] = true;
        span(first, worst);
        span(worst, last);
    }
};

Point2 unit(float r, float y) {
    const float l = std::sqrt(r * r + y * y);
    return l > 1e-9f ? Point2{r / l, y / l} : Point2{0, 0};
}

}  // namespace

Profile thinProfile(const Profile& full, float tolerance, float maxTurnDegrees) {
    // Repeated points would make segments without a direction.
    Profile p;
    for (const ProfilePoint& q : full) {
        if (!p.empty() && std::fabs(p.back().r - q.r) < 1e-5f && std::fabs(p.back().y - q.y) < 1e-5f) {
            p.back().sharp = p.back().sharp || q.sharp;
            continue;
        }
        p.push_back(q);
    }
    const size_t n = p.size();
    if (n < 3) return p;

    // The outward normal of segment i (from point i to i + 1), in (radius, height).
    std::vector<Point2> segment(n - 1);
    for (size_t i = 0; i + 1 < n; ++i) segment[i] = unit(p[i + 1].y - p[i].y, -(p[i + 1].r - p[i].r));

    std::vector<bool> keep(n, false);
    keep.front() = keep.back() = true;
    for (size_t i = 0; i < n; ++i) keep[i] = keep[i] || p[i].sharp;
    Thinning thinning{p, segment, tolerance, maxTurnDegrees * 3.14159265f / 180.0f, keep};
    size_t from = 0;
    for (size_t i = 1; i < n; ++i) {
        if (!keep[i]) continue;
        thinning.span(from, i);
        from = i;
    }

    Profile kept;
    for (size_t i = 0; i < n; ++i) {
        if (!keep[i]) continue;
        ProfilePoint q = p[i];
        // The ends (where the lathe closes a cap on the axis, it sets the normal itself)
        // and sharp points take each side's own segment; smooth points the mean of both.
        if (i > 0) q.normalBelow = segment[i - 1];
        if (i + 1 < n) q.normalAbove = segment[i];
        if (!q.sharp && i > 0 && i + 1 < n) {
            const Point2 mean = unit(segment[i - 1].first + segment[i].first, segment[i - 1].second + segment[i].second);
            if (mean.first != 0 || mean.second != 0) q.normalBelow = q.normalAbove = mean;
        }
        if ((i == 0 || i + 1 == n) && q.r < 1e-5f) q.normalBelow = q.normalAbove = {0, 0};
        kept.push_back(q);
    }
    return kept;
}
