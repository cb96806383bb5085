/*
 * Merges the two ends of mesh edges, cheapest first, while checking each result against the
 * distance function f. Setting up derives the triangles around each point, the locked points, the
 * plane quadrics and the normals; the queue then offers edges, and a collapse either changes
 * nothing or updates all of that state together. Point and triangle numbers stay fixed during the
 * work, with removed triangles only marked, because lists and queue entries refer to them by
 * number. Compacting renumbers them and therefore has to come last.
 */
#include "kit/surface_simplify.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <queue>
#include <utility>

Vec3 distanceGradient(const std::function<float(Vec3)>& f, Vec3 p, float h) {
    // The differences are not divided by 2h, since normalising removes the scale. Detail of f much
    // finer than h is smoothed over. Each call evaluates f six times.
    return normalize({f({p.x + h, p.y, p.z}) - f({p.x - h, p.y, p.z}), f({p.x, p.y + h, p.z}) - f({p.x, p.y - h, p.z}),
                      f({p.x, p.y, p.z + h}) - f({p.x, p.y, p.z - h})});
}

namespace {

// The sum of squared distances to a set of planes, each weighted by its triangle's area:
// the symmetric 4 x 4 matrix of (x, y, z, 1), upper triangle row by row.
struct Quadric {
    double q[10] = {};
    // n must be a unit vector and d such that dot(n, p) + d = 0 on the plane. The plane z = 2 with
    // weight 1 stores 1, -2 and 4 in q[7], q[8] and q[9]; at z = 5 the error is 25 - 20 + 4 = 9,
    // the square of the distance 3.
    void addPlane(Vec3 n, float d, double w) {
        const double a = n.x, b = n.y, c = n.z, e = d;
        const double v[10] = {a * a, a * b, a * c, a * e, b * b, b * c, b * e, c * c, c * e, e * e};
        for (int i = 0; i < 10; ++i) q[i] += w * v[i];
    }
    Quadric operator+(const Quadric& o) const {
        Quadric r;
        for (int i = 0; i < 10; ++i) r.q[i] = q[i] + o.q[i];
        return r;
    }
    // Entries off the diagonal count twice because only the upper triangle is stored. Rounding can
    // push a result slightly below zero.
    double error(Vec3 p) const {
        const double x = p.x, y = p.y, z = p.z;
        return q[0] * x * x + 2 * q[1] * x * y + 2 * q[2] * x * z + 2 * q[3] * x + q[4] * y * y + 2 * q[5] * y * z +
               2 * q[6] * y + q[7] * z * z + 2 * q[8] * z + q[9];
    }
    // The point of least error, when the planes pin one down.
    bool minimum(Vec3& p) const {
        // Setting the gradient of the error to zero gives a 3 x 3 linear system, solved here by
        // Cramer's rule.
        const double a = q[0], b = q[1], c = q[2], d = q[4], e = q[5], g = q[7];
        const double det = a * (d * g - e * e) - b * (b * g - e * c) + c * (b * e - d * c);
        // The cube of the trace grows with the weights just as the determinant does, so the test
        // does not depend on triangle size. Three perpendicular planes of weight 1 give det 1
        // against scale 27 and pass; a single plane gives 0 and is refused, as its least error is
        // shared by a whole plane of points.
        const double scale = (a + d + g) * (a + d + g) * (a + d + g);
        if (scale <= 0 || std::fabs(det) < 1e-6 * scale) return false;
        const double r0 = -q[3], r1 = -q[6], r2 = -q[8];
        const double x = (r0 * (d * g - e * e) - b * (r1 * g - e * r2) + c * (r1 * e - d * r2)) / det;
        const double y = (a * (r1 * g - e * r2) - r0 * (b * g - e * c) + c * (b * r2 - r1 * c)) / det;
        const double z = (a * (d * r2 - r1 * e) - b * (b * r2 - r1 * c) + r0 * (b * e - d * c)) / det;
        p = {float(x), float(y), float(z)};
        return true;
    }
};

// How far a triangle with edges below the small edge may turn from its corners' normals:
// 75 degrees, well clear of being lit from behind.
constexpr float smallTurnCos = 0.26f;

// An edge waiting to be collapsed, with the stamps its ends had when the cost was worked out. If
// either stamp has changed since, the entry is out of date.
struct Candidate {
    double cost;
    int a, b;
    unsigned stampA, stampB;
    // Equal costs, common on flat areas, are settled by point number, so the order does not depend
    // on how the queue is built inside.
    bool operator>(const Candidate& o) const {
        if (cost != o.cost) return cost > o.cost;
        if (a != o.a) return a > o.a;
        return b > o.b;
    }
};

// Works directly on the caller's surface and keeps references to it and to f, so both must outlive
// the object.
class Simplifier {
public:
    Simplifier(TriSurface& s, const std::function<float(Vec3)>& f, const SimplifyLimits& limits)
        : s_(s), f_(f), maxError_(limits.maxError), spread_(limits.normalSpread),
          steepest_(std::cos(limits.maxCornerTurn * 3.14159265f / 180.0f)), smallEdge_(limits.smallEdge), maxEdge_(limits.maxEdge) {}

    void run(size_t target) {
        setUp();
        // A refused collapse may become possible once its neighbourhood has changed, so the
        // queue is filled again until a pass collapses nothing.
        bool progress = true;
        // A collapse removes two triangles, so the result can end one below the target: from 10
        // with a target of 9 it goes to 8.
        while (progress && alive_ > target) {
            progress = false;
            fillQueue();
            while (!queue_.empty() && alive_ > target) {
                Candidate c = queue_.top();
                queue_.pop();
                // Entries cannot be changed inside the queue, so stale ones are skipped here. If
                // edge (3, 7) was queued with stamps 0 and 0 and point 3 then absorbs point 5, its
                // stamp becomes 1; the old entry is passed over, and collapse has already queued a
                // new one with the new cost.
                if (dead(c.a) || dead(c.b) || stamp_[size_t(c.a)] != c.stampA || stamp_[size_t(c.b)] != c.stampB) continue;
                if (collapse(c.a, c.b)) progress = true;
            }
            queue_ = {};
        }
        compact();
    }

private:
    TriSurface& s_;
    const std::function<float(Vec3)>& f_;
    float maxError_, spread_, steepest_, smallEdge_, maxEdge_;
    std::vector<std::vector<int>> around_;  // the live triangles at each point
    // A locked point is never moved or merged, because push refuses its edges.
    std::vector<bool> triDead_, locked_;
    // Raised when a point moves or is merged away.
    std::vector<unsigned> stamp_;
    // The planes each point stands for. A merge adds both sums, so the joined point still
    // remembers the original triangles and errors do not start afresh after each step.
    std::vector<Quadric> quadric_;
    // The gradient of f at each live point, kept so that collapse need not evaluate it again for
    // the corners that stay.
    std::vector<Vec3> normal_;
    size_t alive_ = 0;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<Candidate>> queue_;

    // Also true for input points that no triangle uses.
    bool dead(int v) const { return around_[size_t(v)].empty(); }

    static Vec3 faceCross(Vec3 a, Vec3 b, Vec3 c) { return cross(b - a, c - a); }

    void setUp() {
        const size_t n = s_.points.size();
        around_.assign(n, {});
        locked_.assign(n, false);
        stamp_.assign(n, 0);
        quadric_.assign(n, {});
        triDead_.assign(s_.triangles.size(), false);
        alive_ = s_.triangles.size();
        // An edge is free to collapse when it runs once each way: two triangles, wound alike.
        std::map<std::pair<int, int>, int> directed;
        for (size_t t = 0; t < s_.triangles.size(); ++t) {
            const auto& tri = s_.triangles[t];
            for (int k = 0; k < 3; ++k) {
                around_[size_t(tri[size_t(k)])].push_back(int(t));
                ++directed[{tri[size_t(k)], tri[size_t((k + 1) % 3)]}];
            }
            Vec3 g = faceCross(s_.points[size_t(tri[0])], s_.points[size_t(tri[1])], s_.points[size_t(tri[2])]);
            float area2 = length(g);
            // A triangle without area has no plane to add, but it is already entered in the
            // neighbour lists and edge counts, which must describe the whole mesh.
            if (area2 <= 0) continue;
            Vec3 nrm = g * (1.0f / area2);
            Quadric q;
            // The cross product's length is twice the area, hence the half.
            q.addPlane(nrm, -dot(nrm, s_.points[size_t(tri[0])]), 0.5 * area2);
            for (int v : tri) quadric_[size_t(v)] = quadric_[size_t(v)] + q;
        }
        for (const auto& [edge, count] : directed) {
            auto back = directed.find({edge.second, edge.first});
            // A border edge has no partner in the other direction. Triangles (0, 1, 2) and (0, 1,
            // 3) both run from 0 to 1, a count of 2, so those ends are locked as well.
            if (count != 1 || back == directed.end() || back->second != 1) locked_[size_t(edge.first)] = locked_[size_t(edge.second)] = true;
        }
        normal_.resize(n);
        for (size_t v = 0; v < n; ++v) normal_[v] = distanceGradient(f_, s_.points[v], spread_);
    }

    std::vector<int> neighbours(int v) const {
        std::vector<int> out;
        for (int t : around_[size_t(v)])
            for (int w : s_.triangles[size_t(t)])
                if (w != v) out.push_back(w);
        // Two triangles beside an edge both report its far end, so duplicates are removed. The
        // sorted order is needed by the set intersection in collapse.
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }

    // Where the collapse of a and b puts the joined point, before it is moved onto f = 0.
    Vec3 placement(int a, int b, double& cost) const {
        const Quadric q = quadric_[size_t(a)] + quadric_[size_t(b)];
        Vec3 pa = s_.points[size_t(a)], pb = s_.points[size_t(b)], mid = (pa + pb) * 0.5f, best;
        // The least-error point, unless it lies far off the edge (nearly flat neighbourhoods).
        if (q.minimum(best) && length(best - mid) <= length(pb - pa)) {
            cost = q.error(best);
            return best;
        }
        // The midpoint is the first choice and an end must be strictly better to replace it, so on
        // a flat area, where the costs are equal, the midpoint stays.
        best = mid;
        cost = q.error(mid);
        for (Vec3 p : {pa, pb}) {
            double e = q.error(p);
            if (e < cost) {
                cost = e;
                best = p;
            }
        }
        return best;
    }

    void push(int a, int b) {
        if (locked_[size_t(a)] || locked_[size_t(b)]) return;
        // With the smaller number first an edge has one form, and the smaller number is the one
        // that survives the collapse.
        if (a > b) std::swap(a, b);
        double cost;
        placement(a, b, cost);
        // Tiny negative errors from rounding become 0, so they tie with the other free collapses
        // instead of jumping ahead of them.
        queue_.push({std::max(cost, 0.0), a, b, stamp_[size_t(a)], stamp_[size_t(b)]});
    }

    void fillQueue() {
        for (size_t v = 0; v < s_.points.size(); ++v) {
            if (dead(int(v))) continue;
            for (int w : neighbours(int(v)))
                if (w > int(v)) push(int(v), w);
        }
    }

    Vec3 ontoSurface(Vec3 p) const {
        // With an exact distance one step along the gradient lands on the surface; where f is only
        // roughly a distance, repeating closes in on it. A maxError of 0.5 stops the loop at 0.01.
        // It may end without getting there, so the caller has to test the point.
        for (int i = 0; i < 6; ++i) {
            float d = f_(p);
            if (std::fabs(d) < maxError_ * 0.02f) break;
            p = p - distanceGradient(f_, p, spread_) * d;
        }
        return p;
    }

    bool nearSurface(Vec3 p) const { return std::fabs(f_(p)) <= maxError_; }

    // Returns false before the first write if a check fails, so a refused collapse leaves the mesh
    // as it was.
    bool collapse(int a, int b) {
        // The two ends may share only the far corners of the edge's own two triangles.
        std::vector<int> shared;
        {
            std::vector<int> na = neighbours(a), nb = neighbours(b);
            std::set_intersection(na.begin(), na.end(), nb.begin(), nb.end(), std::back_inserter(shared));
        }
        int onEdge = 0;
        for (int t : around_[size_t(a)]) {
            const auto& tri = s_.triangles[size_t(t)];
            if (tri[0] == b || tri[1] == b || tri[2] == b) ++onEdge;
        }
        // A third shared neighbour means a ring of three edges with no triangle inside it, as
        // around a thin three-sided tube; joining a and b would pinch the tube shut.
        if (onEdge != 2 || shared.size() != 2) return false;

        double cost;
        const Vec3 before = placement(a, b, cost);
        const Vec3 p = ontoSurface(before);
        // Moving onto f = 0 must not carry the point far from where the quadrics put it, for
        // instance onto another part of the surface.
        if (!nearSurface(p) || length(p - before) > length(s_.points[size_t(a)] - s_.points[size_t(b)]) + maxError_) return false;
        const Vec3 n = distanceGradient(f_, p, spread_);

        // Every triangle that keeps its area gets the joined point in place of a or b.
        for (int end : {a, b}) {
            for (int t : around_[size_t(end)]) {
                std::array<int, 3> tri = s_.triangles[size_t(t)];
                // The two triangles that contain both ends disappear, so their new shape does not
                // matter. The others contain just one end, which is the corner replaced below.
                if (std::count(tri.begin(), tri.end(), a) + std::count(tri.begin(), tri.end(), b) == 2) continue;
                Vec3 q[3], qn[3];
                for (int k = 0; k < 3; ++k) {
                    const bool moved = tri[size_t(k)] == end;
                    q[k] = moved ? p : s_.points[size_t(tri[size_t(k)])];
                    qn[k] = moved ? n : normal_[size_t(tri[size_t(k)])];
                }
                const Vec3 g = faceCross(q[0], q[1], q[2]);
                const float len = length(g);
                if (len < 1e-12f) return false;
                const Vec3 face = g * (1.0f / len);
                const Vec3 old = faceCross(s_.points[size_t(tri[0])], s_.points[size_t(tri[1])], s_.points[size_t(tri[2])]);
                // Refuses a triangle that would flip over. Only the sign counts, so the old normal
                // is not scaled; a neighbouring triangle that had no area gives 0 and blocks the
                // collapse.
                if (dot(face, old) <= 0) return false;
                const float longest = std::max(length(q[1] - q[0]), std::max(length(q[2] - q[1]), length(q[0] - q[2])));
                if (maxEdge_ > 0 && longest > maxEdge_) return false;
                const bool small = longest < smallEdge_;
                // A smaller cosine means a larger turn: at the default 60 degrees the face must
                // have a dot product of at least 0.5 with each corner normal.
                for (const Vec3& c : qn)
                    if (dot(face, c) < (small ? smallTurnCos : steepest_)) return false;
                // Corners on the surface do not keep the inside of a triangle near it. On a sphere
                // of radius 10 the middle of an edge of length 6 lies about 0.46 inside, so
                // maxError must be at least that for the edge to pass.
                const Vec3 centre = (q[0] + q[1] + q[2]) * (1.0f / 3);
                if (!nearSurface(centre)) return false;
                for (int k = 0; k < 3; ++k)
                    if (!nearSurface((q[k] + q[(k + 1) % 3]) * 0.5f)) return false;
            }
        }

        // Apply: a takes the joined point, b's triangles move to a, the edge's two go.
        s_.points[size_t(a)] = p;
        normal_[size_t(a)] = n;
        quadric_[size_t(a)] = quadric_[size_t(a)] + quadric_[size_t(b)];
        std::vector<int> merged;
        for (int end : {a, b}) {
            for (int t : around_[size_t(end)]) {
                // The two triangles of the edge are in both lists; without this test the second
                // visit would lower alive_ again.
                if (triDead_[size_t(t)]) continue;
                auto& tri = s_.triangles[size_t(t)];
                const bool both = std::count(tri.begin(), tri.end(), a) + std::count(tri.begin(), tri.end(), b) == 2;
                if (both) {
                    triDead_[size_t(t)] = true;
                    --alive_;
                    for (int w : tri)
                        if (w != a && w != b) {
                            // w is neither a nor b, so the lists being walked by the outer loops
                            // are not the ones shortened here.
                            auto& list = around_[size_t(w)];
                            list.erase(std::remove(list.begin(), list.end(), t), list.end());
                        }
                    continue;
                }
                for (int& w : tri)
                    if (w == b) w = a;
                merged.push_back(t);
            }
        }
        std::sort(merged.begin(), merged.end());
        merged.erase(std::unique(merged.begin(), merged.end()), merged.end());
        around_[size_t(a)] = merged;
        around_[size_t(b)].clear();
        // The stamps must rise before the pushes below, which copy them, and the neighbour list of
        // a must already hold the merged triangles.
        ++stamp_[size_t(a)];
        ++stamp_[size_t(b)];
        for (int w : neighbours(a)) push(a, w);
        return true;
    }

    // Drops the collapsed triangles and the points no triangle uses, keeping the order.
    void compact() {
        // -1 means unused and 0 marks a used point until it gets its new number. If point 2 of 0
        // to 4 is unused, 3 becomes 2 and 4 becomes 3.
        std::vector<int> index(s_.points.size(), -1);
        std::vector<Vec3> points;
        std::vector<std::array<int, 3>> triangles;
        for (size_t t = 0; t < s_.triangles.size(); ++t) {
            if (triDead_[t]) continue;
            triangles.push_back(s_.triangles[t]);
        }
        for (const auto& tri : triangles)
            for (int v : tri) index[size_t(v)] = 0;
        for (size_t v = 0; v < s_.points.size(); ++v) {
            if (index[v] < 0) continue;
            index[v] = int(points.size());
            points.push_back(s_.points[v]);
        }
        for (auto& tri : triangles)
            for (int& v : tri) v = index[size_t(v)];
        s_.points = std::move(points);
        s_.triangles = std::move(triangles);
    }
};

}  // namespace

void simplifySurface(TriSurface& surface, const std::function<float(Vec3)>& f, const SimplifyLimits& limits) {
    // The surface is changed in place, and the references are held only for the length of this
    // call.
    Simplifier(surface, f, limits).run(limits.targetTriangles);
}
