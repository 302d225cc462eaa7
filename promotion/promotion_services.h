#pragma once
// Puts the cross promotion into a scene, set up from the "CrossPromotion" member of the
// application configuration: "host" (empty: no promotion, nothing fetched) and "GameId".

class Scene;

void AddPromotionServices(Scene& scene);
