// The orbit camera of the object preview and how a drag over the preview moves it.
#pragma once

#include "model/point3d.h"
#include "platform/types.h"

struct PreviewCamera {
    double polar = 54.735;   // degrees from the +z axis
    double azimuth = 45.0;   // degrees about z from the +x axis
    double distance = 5.0;   // metres from the target
};

// The closest the camera comes to the object: beyond the near plane, never on it.
constexpr double kPreviewMinDistance = 0.2;

// The eye on its sphere about the origin, z up.
Point3D PreviewEye(const PreviewCamera& camera);

// A drag step of dx, dy pixels with the mouse flags: Shift with the left button (and
// nothing else) moves the camera away by 0.05 m per pixel down, when zooming is
// allowed; any other flags lower the polar angle by dy and the azimuth by dx degrees,
// each kept within (-360, 360]. FALSE when the camera did not change.
bool DragPreviewCamera(PreviewCamera& camera, UINT flags, int dx, int dy, bool zoomAllowed);
