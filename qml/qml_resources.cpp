// The resources of this library are linked as object files; nothing to call at start.
namespace zem { int qmlResourcesLinked = 1; }
