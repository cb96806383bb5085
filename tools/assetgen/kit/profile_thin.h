#pragma once
#include "kit/mesh.h"

// The profile with the points dropped that lie within `tolerance` of the line through
// their kept neighbours and where the outline turns through at most `maxTurnDegrees`
// between them (Douglas-Peucker between sharp points, which stay, as do the ends): the
// turned outline stays where it was to a fraction of a pixel, with a fraction of the
// rings, and tight curves keep enough rings to stay round. Each kept point carries the normals the full profile has there, so the turned
// surface shades as the full one would at its rings, only interpolated across fewer.
Profile thinProfile(const Profile& full, float tolerance, float maxTurnDegrees);
