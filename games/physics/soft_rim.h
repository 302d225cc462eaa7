#pragma once
// Soft edges for the board's flat meshes. Triangles are drawn without anti-aliasing, so an
// edge at an angle (a turned plank, a circle, a drawn stroke) shows steps; a rim about a
// pixel wide outside the outline, fading to transparent, smooths them.

class MeshRenderer;

namespace GameBrainPhysics {

// Adds the rim to a mesh whose vertices are a convex outline in order (either turn), as the
// board's boxes, circles and stroke pieces are; other meshes are left as they are.
void AddSoftRim(MeshRenderer& mesh, float width);
// About one pixel of the main camera's view, in world units.
float SoftRimWidth();

}  // namespace GameBrainPhysics
