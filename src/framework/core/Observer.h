#pragma once

// The observer pattern, by which components tell each other of changes without knowing each other's types.

#include "base/Value.h"
#include "engine/scene/SceneObject.h"

namespace plumette {

class IObserver;

class ISubject {
public:
    virtual ~ISubject() = default;
    virtual void RegisterObserver(IObserver* observer) = 0;
    virtual void UnregisterObserver(IObserver* observer) = 0;
    virtual void NotifyObservers(const Value& args = {}) = 0;
};

/// Subjects hold their observers weakly, so a class that implements this also derives from Tracked.
class IObserver {
public:
    virtual ~IObserver() = default;
    /// Receivers test the payload's type, as in `args.TryGet<sNotification>()`, and ignore what they do not
    /// know.
    virtual void OnNotify(ISubject& subject, const Value& args) = 0;
};

/// A payload that is an upper-case name with arguments. Send it as `Value::Of(sNotification("NAME"))`.
struct sNotification {
    sNotification() = default;
    explicit sNotification(std::string key, ValueList parameters = {})
        : Key(std::move(key)), args(std::make_shared<const ValueList>(std::move(parameters))) {}

    std::string Key;
    /// Shared by the copies of one notification; null when none was given.
    std::shared_ptr<const ValueList> args;

    /// The same name, and the very same arguments: two notifications made apart differ.
    bool operator==(const sNotification& other) const { return Key == other.Key && args == other.args; }
};

/// The observer list of a plain object, or of a component that cannot derive from Subject.
/// A pass walks the live list by index: an observer added during it is called too, and one that removes
/// itself makes the next be skipped.
class BaseSubject : public ISubject {
public:
    BaseSubject() = default;
    /// Reports `sender` to the observers in its own place.
    explicit BaseSubject(ISubject* sender) : m_Subject(sender) {}

    /// Each observer is held once.
    void RegisterObserver(IObserver* observer) override;
    void UnregisterObserver(IObserver* observer) override;
    void NotifyObservers(const Value& args = {}) override;
    void ForgetObservers() { m_ObserverList.clear(); }

private:
    ISubject* m_Subject = nullptr;
    std::vector<Ref<IObserver>> m_ObserverList;
    int m_Passes = 0;
};

/// A component that can be observed.
class Subject : public Component, public ISubject {
public:
    void RegisterObserver(IObserver* observer) override { m_BaseSubject.RegisterObserver(observer); }
    void UnregisterObserver(IObserver* observer) override { m_BaseSubject.UnregisterObserver(observer); }
    void NotifyObservers(const Value& args = {}) override { m_BaseSubject.NotifyObservers(args); }

protected:
    void OnDestroy() override { m_BaseSubject.ForgetObservers(); }

private:
    BaseSubject m_BaseSubject{this};
};

/// A component that, from its start on, observes the subjects that its data lists.
class Observer : public Component, public IObserver {
public:
    static void Describe(Fields<Observer>& fields);

    void OnNotify(ISubject& /*subject*/, const Value& /*args*/) override {}

protected:
    void OnStart() override { RegisterSubjectsList(); }
    virtual void RegisterSubjectsList();

    std::vector<Ref<Subject>> m_SubjectsList;
};

/// Both at once: the base of most screens, managers and game components.
class SubjectObserver : public Subject, public IObserver {
public:
    static void Describe(Fields<SubjectObserver>& fields);

    void OnNotify(ISubject& /*subject*/, const Value& /*args*/) override {}

protected:
    void OnStart() override { RegisterSubjectsList(); }
    virtual void RegisterSubjectsList();

    std::vector<Ref<Subject>> m_SubjectsList;
};

} // namespace plumette
