// The owners of Windows resources: each closes exactly once, hands over on
// release() and moves without closing.
#include <windows.h>

#include <gtest/gtest.h>

#include <thread>

#include "platform/win32/handles.h"

namespace platform::win32 {
namespace {

// GetHandleInformation fails once a handle is closed, which is what tells an open handle from a
// closed one here.
bool IsOpen(HANDLE handle) {
  DWORD flags = 0;
  return GetHandleInformation(handle, &flags) != FALSE;
}

TEST(UniqueHandle, ClosesWhenItGoes) {
  HANDLE raw = nullptr;
  {
    // A manual-reset, unsignalled, unnamed event, used only as a handle to own.
    const UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    raw = event.get();
    ASSERT_TRUE(event);
    EXPECT_TRUE(IsOpen(raw));
  }
  EXPECT_FALSE(IsOpen(raw));
}

TEST(UniqueHandle, ReleaseHandsTheHandleOver) {
  UniqueHandle event(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  // release() empties the owner without closing the handle, so the test must close it itself.
  const HANDLE raw = event.release();
  EXPECT_FALSE(event);
  EXPECT_TRUE(IsOpen(raw));
  CloseHandle(raw);
}

TEST(UniqueHandle, MoveKeepsTheHandleOpenAndAssignmentClosesTheOldOne) {
  UniqueHandle first(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  UniqueHandle second(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  const HANDLE firstRaw = first.get();
  const HANDLE secondRaw = second.get();

  UniqueHandle moved(std::move(first));
  EXPECT_FALSE(first);
  EXPECT_EQ(moved.get(), firstRaw);
  EXPECT_TRUE(IsOpen(firstRaw));

  // Move assignment closes the handle the target held (firstRaw) and takes over second's handle,
  // which stays open.
  moved = std::move(second);
  EXPECT_FALSE(IsOpen(firstRaw));
  EXPECT_TRUE(IsOpen(secondRaw));
}

TEST(UniqueFileHandle, FailedOpenIsEmpty) {
  // A failed CreateFileW returns INVALID_HANDLE_VALUE, not null; the owner must still test as
  // empty.
  const UniqueFileHandle file(CreateFileW(L"C:\\no such folder\\no such file", GENERIC_READ, 0,
                                          nullptr, OPEN_EXISTING, 0, nullptr));
  EXPECT_FALSE(file);
}

TEST(ScopedSelectObject, PutsThePreviousObjectBack) {
  const UniqueCreatedDc dc(CreateCompatibleDC(nullptr));
  ASSERT_TRUE(dc);
  // The DC's default brush, to compare with once the guard has ended.
  const HGDIOBJ original = GetCurrentObject(dc.get(), OBJ_BRUSH);
  const UniqueBrush brush(CreateSolidBrush(RGB(1, 2, 3)));
  {
    const ScopedSelectObject selected(dc.get(), brush.get());
    EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), brush.get());
  }
  EXPECT_EQ(GetCurrentObject(dc.get(), OBJ_BRUSH), original);
}

// A COM object that counts its references.
class CountedUnknown final : public IUnknown {
 public:
  // Starts at 1 for the reference the test hands over through put(); the objects live on the
  // stack, so Release never deletes them.
  ULONG references = 1;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID, void** object) override {
    *object = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
  ULONG STDMETHODCALLTYPE Release() override { return --references; }
};

TEST(ComPtr, ReleasesItsReferenceOnceAndNotOnMove) {
  CountedUnknown object;
  {
    ComPtr<IUnknown> owner;
    *owner.put() = &object;
    // Moving hands the pointer over without AddRef or Release, so the count stays at 1.
    ComPtr<IUnknown> moved(std::move(owner));
    EXPECT_EQ(object.references, 1u);
    EXPECT_FALSE(owner);
  }
  // Exactly one Release ran, when moved went out of scope; the emptied owner released nothing.
  EXPECT_EQ(object.references, 0u);
}

TEST(ComPtr, PutReleasesTheOldReferenceAndReleaseHandsItOver) {
  CountedUnknown first;
  CountedUnknown second;
  ComPtr<IUnknown> owner;
  *owner.put() = &first;
  *owner.put() = &second;
  // The second put() released the reference it already held, taking first from 1 to 0.
  EXPECT_EQ(first.references, 0u);
  IUnknown* handedOver = owner.release();
  EXPECT_EQ(handedOver, &second);
  // release() hands the pointer over without calling Release, so second keeps its count of 1.
  EXPECT_EQ(second.references, 1u);
}

// Whether COM is initialised on the calling thread: a further initialisation
// answers S_FALSE then (and is balanced at once).
bool ComInitialisedHere() {
  // S_OK means COM was not yet initialised here, and S_FALSE means it was; both succeed and are
  // undone at once. A call with a different model fails and must not be undone.
  const HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  if (SUCCEEDED(result)) CoUninitialize();
  return result == S_FALSE;
}

TEST(ComInitialization, NestsAndLeavesAnotherModelAlone) {
  // A thread of its own, so nothing else this process did with COM counts.
  std::thread([] {
    {
      const ComInitialization apartment(COINIT_APARTMENTTHREADED);
      EXPECT_TRUE(apartment.usable());
      {
        const ComInitialization nested(COINIT_APARTMENTTHREADED);
        EXPECT_TRUE(nested.usable());
      }
      {
        // This thread is already apartment-threaded, so asking for the multithreaded model fails
        // with a changed-mode error; the guard must still report usable and must not undo the
        // outer initialisation, as the next check confirms.
        const ComInitialization otherModel(COINIT_MULTITHREADED);
        EXPECT_TRUE(otherModel.usable()) << "the thread can still use COM";
      }
      EXPECT_TRUE(ComInitialisedHere()) << "inner guards must not undo the outer one";
    }
    // Once the outer guard is gone, COM is no longer initialised on the thread.
    EXPECT_FALSE(ComInitialisedHere()) << "the outer guard must undo its own";
  }).join();
}

}  // namespace
}  // namespace platform::win32
