#pragma once

// A class lists its authored fields once, in `static void Describe(Fields<T>&)`. That list serves
// loading, deep copying, animation and calls by name:
//
//     void Throb::Describe(Fields<Throb>& fields) {
//         fields.Inherit<PausableBehaviour>();
//         fields.Add("m_Target", &Throb::m_Target).Add("m_Peak", &Throb::m_Peak);
//         fields.Method("Restart", &Throb::Restart);
//     }
//
// A class that adds nothing to its base's list needs no Describe. Whatever is not listed is not copied.

#include "base/TypeName.h"
#include "engine/scene/Codec.h"

namespace plumette {

/// One listed field, with its class and value type erased.
class Field {
public:
    virtual ~Field() = default;
    virtual const std::type_info& Type() const = 0;
    virtual void Read(void* object, const DataNode& node, const ReadContext& context) const = 0;
    virtual void Copy(void* to, const void* from, const CopyMap& copies) const = 0;
    /// `value` points to a variable of Type().
    virtual void Get(const void* object, void* value) const = 0;
    virtual void Set(void* object, const void* value) const = 0;
};

/// A field of one particular object. It does not keep that object alive.
struct BoundField {
    const Field* field = nullptr;
    void* object = nullptr;

    explicit operator bool() const { return field != nullptr; }

    template <class V>
    bool Is() const {
        return field && field->Type() == typeid(V);
    }
    /// Requires Is<V>().
    template <class V>
    V Get() const {
        V value{};
        field->Get(object, &value);
        return value;
    }
    /// Requires Is<V>().
    template <class V>
    void Set(const V& value) const {
        field->Set(object, &value);
    }
};

/// The listed fields and methods of a class. Each `void*` points to an object of exactly that class.
class FieldList {
public:
    BoundField Find(void* object, std::string_view name) const;
    /// Fills fields from a map. An unknown key is an error, unless it is among `otherKeys`.
    void Read(void* object, const DataNode& node, const ReadContext& context,
              std::initializer_list<std::string_view> otherKeys = {}) const;
    void Copy(void* to, const void* from, const CopyMap& copies) const;
    /// Visits the base's fields first, each in listed order.
    void ForEach(void* object, const std::function<void(std::string_view, BoundField)>& visit) const;

    bool HasMethod(std::string_view name) const;
    /// Each once, the base's first.
    std::vector<std::string> MethodNames() const;
    /// False when no such method is listed.
    bool Call(void* object, std::string_view name, const Value& argument) const;

protected:
    using Invoker = std::function<void(void*, const Value&)>;

    void AddField(std::string_view name, Field* owned);
    void AddMethod(std::string_view name, Invoker invoker);

    const FieldList* m_Base = nullptr;
    void* (*m_ToBase)(void*) = nullptr;

private:
    std::vector<std::pair<std::string, std::unique_ptr<Field>>> m_Fields;
    std::vector<std::pair<std::string, Invoker>> m_Methods;
};

// The argument types that a method called by name may take. Each throws when the value is another kind.
void Unbox(const Value& from, Value& to);
void Unbox(const Value& from, std::string& to);
void Unbox(const Value& from, bool& to);
void Unbox(const Value& from, int& to);
void Unbox(const Value& from, float& to);

template <class T>
const FieldList& FieldsOf();

template <class T>
class Fields : public FieldList {
public:
    /// Takes over the list of a base class.
    template <class Base>
    Fields& Inherit() {
        m_Base = &FieldsOf<Base>();
        m_ToBase = [](void* object) -> void* { return static_cast<Base*>(static_cast<T*>(object)); };
        return *this;
    }

    template <class V, class Owner>
    Fields& Add(std::string_view name, V Owner::*member) {
        AddField(name, new Member<V>(member));
        return *this;
    }

    /// A field behind a getter and a setter: methods, or functions that take the object first.
    /// The setter also runs while loading, before OnCreate.
    template <class Getter, class Setter>
    Fields& Property(std::string_view name, Getter get, Setter set) {
        AddField(name, new Accessors<Getter, Setter>(get, set));
        return *this;
    }

    /// Lets messages, clip events and MethodCalls reach a method by name.
    template <class R, class Owner>
    Fields& Method(std::string_view name, R (Owner::*method)()) {
        AddMethod(name, [method](void* object, const Value&) { (static_cast<T*>(object)->*method)(); });
        return *this;
    }

    template <class R, class Owner, class Arg>
    Fields& Method(std::string_view name, R (Owner::*method)(Arg)) {
        using Plain = std::remove_cvref_t<Arg>;
        AddMethod(name, [method](void* object, const Value& boxed) {
            std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain> argument{};
            Unbox(boxed, argument);
            (static_cast<T*>(object)->*method)(argument);
        });
        return *this;
    }

private:
    template <class V>
    struct Member final : Field {
        explicit Member(V T::*pointer) : member(pointer) {}
        V& In(const void* object) const { return static_cast<T*>(const_cast<void*>(object))->*member; }

        const std::type_info& Type() const override { return typeid(V); }
        void Read(void* object, const DataNode& node, const ReadContext& context) const override {
            Codec<V>::Read(In(object), node, context);
        }
        void Copy(void* to, const void* from, const CopyMap& copies) const override {
            Codec<V>::Copy(In(to), In(from), copies);
        }
        void Get(const void* object, void* value) const override { *static_cast<V*>(value) = In(object); }
        void Set(void* object, const void* value) const override {
            In(object) = *static_cast<const V*>(value);
        }

        V T::*member;
    };

    template <class Getter, class Setter>
    struct Accessors final : Field {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;

        Accessors(Getter getter, Setter setter) : get(getter), set(setter) {}
        V Current(const void* object) const { return std::invoke(get, *static_cast<const T*>(object)); }

        const std::type_info& Type() const override { return typeid(V); }
        void Read(void* object, const DataNode& node, const ReadContext& context) const override {
            V value = Current(object);
            Codec<V>::Read(value, node, context);
            Set(object, &value);
        }
        void Copy(void* to, const void* from, const CopyMap& copies) const override {
            const V value = CopyOf(Current(from), copies);
            Set(to, &value);
        }
        void Get(const void* object, void* value) const override {
            *static_cast<V*>(value) = Current(object);
        }
        void Set(void* object, const void* value) const override {
            std::invoke(set, *static_cast<T*>(object), *static_cast<const V*>(value));
        }

        Getter get;
        Setter set;
    };
};

/// A class with a Describe, its own or its base's.
template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
const FieldList& FieldsOf() {
    static const Fields<T>& list = []<class Declarer>(void (*describe)(Fields<Declarer>&)) -> Fields<T>& {
        auto& fields = *new Fields<T>;
        if constexpr (std::is_same_v<Declarer, T>)
            describe(fields);
        else
            fields.template Inherit<Declarer>();
        return fields;
    }(&T::Describe);
    return list;
}

/// A plain record nested in a field.
template <Described T>
struct Codec<T> {
    static void Read(T& value, const DataNode& node, const ReadContext& context) {
        FieldsOf<T>().Read(&value, node, context);
        Loaded(value);
    }
    static void Copy(T& to, const T& from, const CopyMap& copies) {
        FieldsOf<T>().Copy(&to, &from, copies);
        Loaded(to);
    }

private:
    static void Loaded([[maybe_unused]] T& value) {
        if constexpr (requires { value.OnLoaded(); })
            value.OnLoaded();
    }
};

/// What the engine knows of a component or settings class.
struct TypeInfo {
    std::string name;
    const FieldList& fields;
    std::unique_ptr<Tracked> (*create)();
};

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& type =
        *new TypeInfo{TypeName<T>(), FieldsOf<T>(), [] { return std::unique_ptr<Tracked>(new T); }};
    return type;
}

} // namespace plumette
