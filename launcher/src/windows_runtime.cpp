// The few run-time pieces that the Windows launcher takes from the C++
// library, replaced by small ones of its own. The launcher is built without
// exceptions; the library's versions of these would bring in its whole
// exception machinery (and with it a demangler and a thread library), several
// times the size of the launcher itself.
//
// None of these can happen in a correct run but memory exhaustion; each ends
// the process at once with status 0, which is all the launcher ever reports.
#include <windows.h>

#include <cstddef>
#include <new>

namespace {

[[noreturn]] void endQuietly() {
  ExitProcess(0);
}

}  // namespace

void* operator new(std::size_t size) {
  void* memory = HeapAlloc(GetProcessHeap(), 0, size == 0 ? 1 : size);
  if (memory == nullptr) {
    endQuietly();
  }
  return memory;
}

void* operator new[](std::size_t size) {
  return ::operator new(size);
}

void operator delete(void* memory) noexcept {
  if (memory != nullptr) {
    HeapFree(GetProcessHeap(), 0, memory);
  }
}

void operator delete[](void* memory) noexcept {
  ::operator delete(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept {
  ::operator delete(memory);
}

void operator delete[](void* memory, std::size_t /*size*/) noexcept {
  ::operator delete(memory);
}

// The library's own hooks, which its headers call to throw; defining them here
// is the point, so the checks against names of the implementation are off.
// NOLINTBEGIN(cert-dcl58-cpp,bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl50-cpp)
namespace std {

void __throw_bad_alloc() {
  endQuietly();
}
void __throw_bad_array_new_length() {
  endQuietly();
}
void __throw_bad_function_call() {
  endQuietly();
}
void __throw_length_error(const char* /*what*/) {
  endQuietly();
}
void __throw_logic_error(const char* /*what*/) {
  endQuietly();
}
void __throw_out_of_range_fmt(const char* /*format*/, ...) {
  endQuietly();
}

}  // namespace std
// NOLINTEND(cert-dcl58-cpp,bugprone-reserved-identifier,cert-dcl37-c,cert-dcl51-cpp,cert-dcl50-cpp)
