#pragma once
// What a long run is watched by (the soak, tools, scripts): the process's resident memory and
// heap in use, live objects per class, and the object pool's instances. Read-only script values:
//   Process.residentKB  Process.heapKB  World.objects  World.objectsByClass  Pool.idle  Pool.spawned
#include <cstddef>
#include <string>

namespace ink {

class ObjectPool;
class ScriptRegistry;
class World;

// Bytes of this process in RAM (0 where the system does not say).
size_t residentBytes();
// Bytes the C heap has handed out and not got back (0 where the allocator does not say).
size_t heapBytesInUse();
// "Class=N ..." over every live object's components, inactive ones too, by class name.
std::string objectsByClass(const World& world);

void registerRunStatistics(ScriptRegistry& registry, World& world, ObjectPool& pool);

}  // namespace ink
