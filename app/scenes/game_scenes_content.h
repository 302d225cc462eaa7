#pragma once
// What each of the four scenes holds.

class Scene;

// The loader: the persistent services and a title card; moves on to the hub by itself.
void BuildLoaderScene(Scene& scene);
// The hub with the entries to the three games (the unblock game lives in this scene).
void BuildStartScene(Scene& scene);
void BuildBlockPuzzleScene(Scene& scene);
void BuildPhysicsScene(Scene& scene);
