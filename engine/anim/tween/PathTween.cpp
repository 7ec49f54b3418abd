/*
 * Moves a transform along a line of points at a speed that depends on the ease alone, not on the
 * spacing of the points. Prepare builds the points once, from where the object is at the start,
 * together with the running distance up to each. Show turns a factor into a distance, finds the
 * segment that contains it and places the object there, and Face turns it along that segment.
 */
#include "engine/anim/tween/PathTween.h"

#include <algorithm>

namespace zorva::engine {
namespace {

constexpr int HighestResolution = 1000;

Vector3 CatmullRom(Vector3 before, Vector3 from, Vector3 to, Vector3 after, float t) {
    const Vector3 cubic = (from - to) * 3 + after - before;
    const Vector3 square = before * 2 - from * 5 + to * 4 - after;
    // The usual factor of one half sits in t / 2. The result is `from` at t = 0 and `to` at t = 1.
    return from + ((cubic * t + square) * t + to - before) * (t / 2);
}

std::vector<Vector3> Smoothed(const std::vector<Vector3>& knots, int pieces) {
    std::vector<Vector3> curve;
    for (size_t i = 0; i + 1 < knots.size(); ++i) {
        // The first and last spans lack a neighbour, so the end knot stands in for it.
        const Vector3 before = knots[i > 0 ? i - 1 : 0];
        const Vector3 after = knots[std::min(i + 2, knots.size() - 1)];
        for (int piece = 0; piece < pieces; ++piece) {
            // t stops short of 1, because the next span begins with that knot. Three knots with 10
            // pieces give 20 points and then the last knot.
            const float t = static_cast<float>(piece) / static_cast<float>(pieces);
            curve.push_back(CatmullRom(before, knots[i], knots[i + 1], after, t));
        }
    }
    curve.push_back(knots.back());
    return curve;
}

}  // namespace

float PathTween::Prepare() {
    const Vector3 start = route.space == Space::Self ? transform.GetLocalPosition() : transform.GetPosition();
    points = {start};
    for (const Vector3 waypoint : route.waypoints) {
        // Relative waypoints are offsets from the start, not from the waypoint before.
        const Vector3 point = isRelative ? start + waypoint : waypoint;
        // A repeated point would make a segment without length or heading.
        if (point != points.back()) points.push_back(point);
    }
    if (route.type == PathType::CatmullRom)
        points = Smoothed(points, std::clamp(route.resolution, 1, HighestResolution));

    distances = {0};
    for (size_t i = 1; i < points.size(); ++i) {
        distances.push_back(distances.back() + Vector3::Distance(points[i - 1], points[i]));
    }
    // For a speed-based tween, Seek divides this length by the speed to get the duration.
    return distances.back();
}

void PathTween::Show(float factor, int loop) {
    if (points.size() < 2) return;
    const float distance = factor * distances.back();
    // Leaving out the first and last distance keeps `next` between 1 and the last index, even when
    // an ease overshoots. With distances 0, 3, 7 and a distance of 5, `next` is 2 and t is 0.5.
    const size_t next = std::upper_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
    const float t = math::InverseLerp(distances[next - 1], distances[next], distance);
    const Vector3 position =
        Vector3::Lerp(points[next - 1], points[next], t) + (points.back() - points.front()) * IncrementOf(loop);

    route.space == Space::Self ? transform.SetLocalPosition(position) : transform.SetPosition(position);
    if (route.mode != PathMode::Ignore) Face(points[next] - points[next - 1]);
}

void PathTween::Face(Vector3 heading) {
    const Quaternion rotation = route.mode == PathMode::Full3D
                                    ? Quaternion::LookRotation(heading)
                                    : Quaternion::Euler(0, 0, std::atan2(heading.y, heading.x) * math::Rad2Deg);
    route.space == Space::Self ? transform.SetLocalRotation(rotation) : transform.SetRotation(rotation);
}

}  // namespace zorva::engine
