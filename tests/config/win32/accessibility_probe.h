// What a screen reader or a test robot reads of controls from outside the dialog's
// thread: a button's check (BM_GETCHECK), and the name, role and state that the
// system's accessibility (oleacc: AccessibleObjectFromWindow, IAccessible) reports.
// The reading runs on a thread of its own while this one answers its messages, as the
// dialog's thread does for a reader in another process.
#pragma once

#include <windows.h>
#include <oleacc.h>

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <vector>

namespace orvanel::test {

struct AccessibleFacts {
  LRESULT check = -1;  // BM_GETCHECK
  std::string name;
  long role = 0;   // ROLE_SYSTEM_...
  long state = 0;  // STATE_SYSTEM_... flags
};

inline AccessibleFacts readAccessibleFacts(HWND control) {
  AccessibleFacts facts;
  facts.check = SendMessageA(control, BM_GETCHECK, 0, 0);
  IAccessible* accessible = nullptr;
  // __uuidof: MinGW's libuuid holds a wrong IID_IAccessible.
  if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), __uuidof(IAccessible),
                                        reinterpret_cast<void**>(&accessible)))) {
    return facts;
  }
  VARIANT self{};
  self.vt = VT_I4;
  self.lVal = CHILDID_SELF;
  BSTR name = nullptr;
  if (SUCCEEDED(accessible->get_accName(self, &name)) && name != nullptr) {
    const int length = WideCharToMultiByte(CP_ACP, 0, name, -1, nullptr, 0, nullptr, nullptr);
    facts.name.resize(static_cast<std::size_t>(length));
    WideCharToMultiByte(CP_ACP, 0, name, -1, facts.name.data(), length, nullptr, nullptr);
    facts.name.resize(facts.name.size() - 1);
    SysFreeString(name);
  }
  VARIANT value{};
  if (SUCCEEDED(accessible->get_accRole(self, &value)) && value.vt == VT_I4) facts.role = value.lVal;
  VariantClear(&value);
  if (SUCCEEDED(accessible->get_accState(self, &value)) && value.vt == VT_I4) facts.state = value.lVal;
  VariantClear(&value);
  accessible->Release();
  return facts;
}

inline std::map<HWND, AccessibleFacts> readFromAnotherThread(const std::vector<HWND>& controls) {
  std::map<HWND, AccessibleFacts> facts;
  std::atomic<bool> done = false;
  std::thread reader([&] {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    for (const HWND control : controls) facts[control] = readAccessibleFacts(control);
    CoUninitialize();
    done = true;
  });
  while (!done) {
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageA(&msg);
    }
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  reader.join();
  return facts;
}

}  // namespace orvanel::test
