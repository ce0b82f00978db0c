// SPDX-FileCopyrightText: 2026 The Tarnivel developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windows/accessible.h"

#include <oleacc.h>

namespace tarnivel {
namespace {

// Gives a window an accessible object that answers some questions from the caller's answers and
// hands the rest to the system's standard object. WM_GETOBJECT reaches AnswerGetObject, which
// wraps the window's client object and turns it into the message's result; a client then calls the
// wrapper, whose callbacks run at each question and so give the text of that moment.
// NotifyAccessible announces changes of that same object. The wrapper lives by its reference count
// and holds one reference to the standard object.
BSTR ToBstr(const std::wstring& text) { return SysAllocStringLen(text.data(), static_cast<UINT>(text.size())); }

// CHILDID_SELF is 0, so a VT_I4 holding 0 asks about the window itself; a child number such as 1
// gets no answer from the wrapper.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Every call the wrapper does not answer goes to the standard object unchanged.
class AccessibleWrapper final : public IAccessible {
public:
    AccessibleWrapper(HWND window, IAccessible* standard, AccessibleAnswers answers)
        : window_(window), standard_(standard), answers_(std::move(answers)) {}
    // The wrapper took over the reference that CreateStdAccessibleObject gave, without an AddRef
    // of its own, so it is given back here.
    ~AccessibleWrapper() {
        if (standard_ != nullptr) standard_->Release();
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** out) override {
        if (out == nullptr) return E_POINTER;
        // The wrapper gives itself for each of these ids, not the standard object, so a client
        // that asks again keeps the wrapper's answers.
        if (id == IID_IUnknown || id == IID_IDispatch || id == kAccessibleId) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&references_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because references_ is gone once the object has deleted
        // itself.
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return left;
    }

    // IDispatch
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override { return standard_ != nullptr ? standard_->GetTypeInfoCount(count) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) override {
        return standard_ != nullptr ? standard_->GetTypeInfo(index, locale, info) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID id, LPOLESTR* names, UINT count, LCID locale, DISPID* ids) override {
        return standard_ != nullptr ? standard_->GetIDsOfNames(id, names, count, locale, ids) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID member, REFIID id, LCID locale, WORD flags, DISPPARAMS* parameters,
                                     VARIANT* result, EXCEPINFO* exception, UINT* argument) override {
        return standard_ != nullptr ? standard_->Invoke(member, id, locale, flags, parameters, result, exception, argument) : E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override { return standard_ != nullptr ? standard_->get_accParent(parent) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override { return standard_ != nullptr ? standard_->get_accChildCount(count) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        return standard_ != nullptr ? standard_->get_accChild(child, out) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
        // Answering takes a question about the window itself, a callback that is set and a place
        // for the string; failing one of these, the standard object is asked. The BSTR is a new
        // allocation that the client frees.
        if (IsSelf(child) && answers_.name && name != nullptr) {
            *name = ToBstr(answers_.name());
            return S_OK;
        }
        return standard_ != nullptr ? standard_->get_accName(child, name) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
        if (IsSelf(child) && answers_.value && value != nullptr) {
            *value = ToBstr(answers_.value());
            return S_OK;
        }
        return standard_ != nullptr ? standard_->get_accValue(child, value) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override {
        if (IsSelf(child) && answers_.description && description != nullptr) {
            *description = ToBstr(answers_.description());
            return S_OK;
        }
        return standard_ != nullptr ? standard_->get_accDescription(child, description) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (IsSelf(child) && answers_.role != 0 && role != nullptr) {
            // The type is set along with the number, since a client reads lVal only from a VT_I4
            // variant.
            role->vt = VT_I4;
            role->lVal = answers_.role;
            return S_OK;
        }
        return standard_ != nullptr ? standard_->get_accRole(child, role) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        const HRESULT result = standard_->get_accState(child, state);
        if (SUCCEEDED(result) && IsSelf(child) && answers_.extraState && state != nullptr && state->vt == VT_I4) {
            state->lVal |= answers_.extraState();
        }
        return result;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return standard_ != nullptr ? standard_->get_accHelp(child, help) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override {
        return standard_ != nullptr ? standard_->get_accHelpTopic(file, child, topic) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override {
        return standard_ != nullptr ? standard_->get_accKeyboardShortcut(child, shortcut) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override { return standard_ != nullptr ? standard_->get_accFocus(child) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override {
        return standard_ != nullptr ? standard_->get_accSelection(children) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return standard_ != nullptr ? standard_->get_accDefaultAction(child, action) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override { return standard_ != nullptr ? standard_->accSelect(flags, child) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override {
        return standard_ != nullptr ? standard_->accLocation(left, top, width, height, child) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override {
        return standard_ != nullptr ? standard_->accNavigate(direction, start, end) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override {
        return standard_ != nullptr ? standard_->accHitTest(x, y, child) : E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override { return standard_ != nullptr ? standard_->accDoDefaultAction(child) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override { return standard_ != nullptr ? standard_->put_accName(child, name) : E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override {
        return standard_ != nullptr ? standard_->put_accValue(child, value) : E_NOTIMPL;
    }

private:
    HWND window_;
    IAccessible* standard_;  // nullptr where the system gives none (Wine 8 for some windows)
    // A copy, so the caller's AccessibleAnswers may be a local; whatever the callbacks capture
    // must stay valid for as long as a client can hold the wrapper.
    AccessibleAnswers answers_;
    // Starts at 1 for the creator, who owes one Release and needs no AddRef after the new.
    LONG references_ = 1;
};

}  // namespace

IAccessible* WrapAccessible(HWND window, const AccessibleAnswers& answers) {
    IAccessible* standard = nullptr;
    // A failure is not reported to the caller: the wrapper is made around nullptr, and
    // get_accName, for one, then gives its callback's text or else E_NOTIMPL.
    if (FAILED(CreateStdAccessibleObject(window, OBJID_CLIENT, kAccessibleId, reinterpret_cast<void**>(&standard)))) {
        standard = nullptr;
    }
    return new AccessibleWrapper(window, standard, answers);
}

LRESULT AnswerGetObject(HWND window, WPARAM wParam, LPARAM lParam, const AccessibleAnswers& answers) {
    // The object id is in the low 32 bits, so both sides are cut to LONG: OBJID_CLIENT is
    // 0xFFFFFFFC, or -4, and matches whether or not lParam arrives sign-extended to 64 bits.
    if (static_cast<LONG>(lParam) != static_cast<LONG>(OBJID_CLIENT)) return 0;
    IAccessible* wrapper = WrapAccessible(window, answers);
    const LRESULT result = LresultFromObject(kAccessibleId, wParam, wrapper);
    // LresultFromObject takes the references it needs, so the one from WrapAccessible is dropped,
    // and only after the call that still uses the wrapper.
    wrapper->Release();
    return result;
}

// OBJID_CLIENT with CHILDID_SELF is the object AnswerGetObject serves, so a client that follows up
// the event comes to the wrapper.
void NotifyAccessible(HWND window, DWORD event) { NotifyWinEvent(event, window, OBJID_CLIENT, CHILDID_SELF); }

std::wstring Wide(std::string_view text) {
    if (text.empty()) return {};
    // The first call counts the UTF-16 units, the second fills them. With the length given, no
    // terminator is counted: the two bytes of "é" make size 1. A length of 0 would be an error,
    // hence the early return.
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

std::string Narrow(std::wstring_view text) {
    if (text.empty()) return {};
    // Counted and filled as in Wide, here in bytes: the one unit of "é" makes size 2. The last two
    // arguments must be null for CP_UTF8.
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(), size, nullptr, nullptr);
    return narrow;
}

}  // namespace tarnivel
