// A 3DS figure as one object mesh, in the figure's own coordinates.
#pragma once

#include "model/records.h"

class L3DS;

// Every triangle of every mesh of the figure, in file order, with its vertices and face
// normal as stored and its material index; one colour per material (diffuse r, g, b).
ObjectMesh FigureMesh(const L3DS& figure);
