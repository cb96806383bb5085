#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "formats/ms3d_writer.h"

// Geometry building for the generated models: triangles with a normal and texture
// coordinates per corner, collected into groups and turned into an MS3D image.

struct Vec3 {
    float x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
float dot(Vec3 a, Vec3 b);
Vec3 cross(Vec3 a, Vec3 b);
float length(Vec3 a);
Vec3 normalize(Vec3 a);

struct Corner {
    Vec3 position;
    Vec3 normal;
    float s = 0, t = 0;  // t from the top edge of the picture, as stored in the file
};
inline Corner corner(Vec3 position, Vec3 normal, float s, float t) { return {position, normal, s, t}; }

class Mesh {
public:
    // Triangles added from now on go into the group of this name (created on first use),
    // which draws with material `material` (-1: none).
    void useGroup(const std::string& name, int material);
    // Counter-clockwise seen from the front, as the game culls back faces.
    void addTriangle(const Corner& a, const Corner& b, const Corner& c);
    void addQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d);
    // The other mesh's triangles, into the current group.
    void append(const Mesh& other);
    // Every corner position transformed by f and every normal by n (then normalised).
    void transform(const std::function<Vec3(Vec3)>& f, const std::function<Vec3(Vec3)>& n);

    // The model image: vertices shared by position, one group per useGroup name.
    Ms3dModelData toModel(const std::vector<Ms3dMaterial>& materials) const;

private:
    struct Tri {
        Corner c[3];
        int group;
    };
    std::vector<Tri> triangles_;
    std::vector<std::pair<std::string, int>> groups_;
    int currentGroup_ = -1;
};

using Point2 = std::pair<float, float>;

// A turned profile: points (radius, height) from the bottom centre to the top centre.
// A sharp point splits the normals of its two neighbouring segments (an edge); elsewhere
// the normals are averaged, so the turned surface shades smoothly. A point may carry its
// own (radius, height) normals for the segment below and the one above it instead, as a
// thinned-out profile does to keep the shading of the curve it was thinned from.
struct ProfilePoint {
    float r, y;
    bool sharp = false;
    Point2 normalBelow{0, 0}, normalAbove{0, 0};  // (0, 0): from the segments
};
using Profile = std::vector<ProfilePoint>;

// The point at u (0..1) of the Catmull-Rom span from p1 to p2, p0 and p3 its neighbours.
Point2 catmullRom(Point2 p0, Point2 p1, Point2 p2, Point2 p3, float u);

// Helpers that append to a profile.
void profileArc(Profile& p, float centreR, float centreY, float radius, float fromDeg, float toDeg, int steps);
// A Catmull-Rom curve through the control points (the first and last are included).
void profileCurve(Profile& p, const std::vector<std::pair<float, float>>& controls, int stepsPerSpan);

// Turns the profile about the y axis in `segments` steps. s runs once around (from +x
// towards -z), t along the profile's length scaled by tScale. With a roundness above zero,
// narrower rings take fewer steps, as few as keep them within that distance of a circle.
void addLathe(Mesh& mesh, const Profile& profile, int segments, float tScale, float tOffset = 0, float roundness = 0);
