#include "scene/compositor.h"

namespace tarnivel {

Compositor::Compositor(const Scene& scene) : scene_(scene), frame_(kSceneWidth, kSceneHeight, kWhite) {}

void Compositor::Compose(Rect) {}

void StaleRects(const std::vector<ElementChange>&, std::vector<Rect>&) {}

}  // namespace tarnivel
