// What the object preview draws: the figure's meshes merged into one, scaled by the
// object's size and lit, seen from the orbit camera; kept apart from the window so
// that it draws the same on a window's GL surface and offscreen.
#pragma once

#include <vector>

#include "model/point3d.h"
#include "model/records.h"
#include "platform/types.h"

class CDC;

struct PreviewScene {
    const std::vector<ObjectMesh>* meshes = nullptr;
    bool loaded = false;
    Point3D scale{1.0, 1.0, 1.0};
    Point3D eye;
    Point3D target;
    double fovy = 45.0;
    double aspect = 1.0;  // width / height of the view rectangle
};

// White when a model is shown and one of its materials is black (all components
// below 0.01), so that black parts stay visible; black otherwise.
bool PreviewBackgroundIsWhite(const PreviewScene& scene);

// The scene's GL calls into the current context.
void DrawPreviewScene(const PreviewScene& scene);
// One paint: a context for the DC, the scene, the buffers swapped, the context gone.
// FALSE when no context could be made or made current.
BOOL PaintPreviewScene(CDC* dc, const PreviewScene& scene);
