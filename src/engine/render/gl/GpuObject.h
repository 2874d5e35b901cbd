#pragma once

#include <utility>

namespace plumette {

/// Owns one object of the graphics context. It reads as empty once that context has closed.
class GpuObject {
public:
    using Deleter = void (*)(unsigned id);

    GpuObject() = default;
    GpuObject(unsigned id, Deleter deleter) : m_Id(id), m_Context(s_Context), m_Deleter(deleter) {}
    GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }
    GpuObject& operator=(GpuObject&& other) noexcept {
        std::swap(m_Id, other.m_Id);
        std::swap(m_Context, other.m_Context);
        std::swap(m_Deleter, other.m_Deleter);
        return *this;
    }
    ~GpuObject() {
        if (*this)
            m_Deleter(m_Id);
    }

    explicit operator bool() const { return m_Id != 0 && m_Context == s_Context; }
    unsigned Id() const { return m_Id; }

    static bool HasContext() { return s_Context != 0; }
    /// Tells the contexts apart; 0 while there is none.
    static int Context() { return s_Context; }

private:
    friend class Window;

    /// A different number for each context that has been opened; 0 while there is none.
    static inline int s_Context = 0;

    unsigned m_Id = 0;
    int m_Context = 0;
    Deleter m_Deleter = nullptr;
};

} // namespace plumette
