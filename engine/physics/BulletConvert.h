#pragma once
// Conversions between the game's glm types and Bullet's (internal to engine/physics).
#include <btBulletDynamicsCommon.h>

#include "engine/core/Math.h"

namespace cabbie::bt {

inline btVector3 To(Vector3 v) { return btVector3(v.x, v.y, v.z); }
inline Vector3 From(const btVector3& v) { return Vector3(v.x(), v.y(), v.z()); }
inline btQuaternion To(Quaternion q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline Quaternion From(const btQuaternion& q) { return Quaternion(q.w(), q.x(), q.y(), q.z()); }
inline btTransform Pose(Vector3 p, Quaternion q) { return btTransform(To(q), To(p)); }

}  // namespace cabbie::bt
