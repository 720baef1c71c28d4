// A point or triple of doubles, and the dot product of two 3D vectors.
#pragma once

struct Point3D {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    Point3D() = default;
    Point3D(double ax, double ay, double az) : x(ax), y(ay), z(az) {}

    // Returns the point itself so that calls can be chained.
    Point3D& Set(double ax, double ay, double az)
    {
        x = ax;
        y = ay;
        z = az;
        return *this;
    }
    Point3D operator-(const Point3D& b) const { return Point3D(x - b.x, y - b.y, z - b.z); }
    Point3D operator+(const Point3D& b) const { return Point3D(x + b.x, y + b.y, z + b.z); }
    // Scales each axis by its own factor into a new point; equal factors change only the length,
    // as when making a unit normal.
    Point3D Scale(double a, double b, double c) const { return Point3D(x * a, y * b, z * c); }
    // Exact comparison without tolerance: points reached by different arithmetic may differ in the
    // last bits.
    bool operator==(const Point3D& o) const { return x == o.x && y == o.y && z == o.z; }
};

inline double Dot3(double ax, double ay, double az, double bx, double by, double bz)
{
    return ax * bx + ay * by + az * bz;
}
