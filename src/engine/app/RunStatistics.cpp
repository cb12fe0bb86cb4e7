/*
 * Measures the process's memory and the live world and publishes the figures as script values.
 * Registration stores getters only, so a figure is computed when its getter runs. Where the
 * platform offers no memory figure, the value is 0.
 */
#include "engine/app/RunStatistics.h"

#include <cstdio>
#include <map>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(__linux__)
#include <unistd.h>
#endif

#include "engine/core/GameObject.h"
#include "engine/core/ObjectPool.h"
#include "engine/core/World.h"
#include "engine/script/ScriptRegistry.h"

namespace ink {

size_t residentBytes() {
#if defined(__linux__)
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long size = 0, resident = 0;
  const int read = std::fscanf(f, "%lu %lu", &size, &resident);
  std::fclose(f);
  // statm counts pages, the second number being the resident ones: 2560 pages of 4096 bytes make
  // 10485760 bytes, published as 10240 KB.
  return read == 2 ? resident * static_cast<size_t>(sysconf(_SC_PAGESIZE)) : 0;
#else
  return 0;
#endif
}

size_t heapBytesInUse() {
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 33))
  return mallinfo2().uordblks;
#else
  return 0;
#endif
}

// Counts components, not objects: an object with three adds three, one with none does not show up.
// The map keeps the names sorted.
std::string objectsByClass(const World& world) {
  std::map<std::string, size_t> counts;
  for (GameObject* o : world.allObjects(true))
    for (const auto& c : o->components()) ++counts[c->typeName()];
  std::string out;
  for (const auto& [name, n] : counts) out += (out.empty() ? "" : " ") + name + "=" + std::to_string(n);
  return out;
}

// The getters hold world and pool by reference, so both must outlive any read of these values.
void registerRunStatistics(ScriptRegistry& registry, World& world, ObjectPool& pool) {
  auto kb = [](size_t bytes) { return std::to_string(bytes / 1024); };
  registry.global("Process.residentKB", GlobalField{[kb] { return kb(residentBytes()); }, {}});
  registry.global("Process.heapKB", GlobalField{[kb] { return kb(heapBytesInUse()); }, {}});
  registry.global("World.objects", GlobalField{[&world] { return std::to_string(world.objectCount()); }, {}});
  registry.global("World.objectsByClass", GlobalField{[&world] { return objectsByClass(world); }, {}});
  registry.global("Pool.idle", GlobalField{[&pool] { return std::to_string(pool.idleTotal()); }, {}});
  registry.global("Pool.spawned", GlobalField{[&pool] { return std::to_string(pool.spawnedCount()); }, {}});
}

}  // namespace ink
