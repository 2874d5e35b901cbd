/*
 * Keeps observer lists and passes notifications along them. Observer and SubjectObserver sign up
 * with their listed subjects at start; a Subject forwards to its BaseSubject, which does the work.
 */
#include "framework/core/Observer.h"

#include "base/ScopeExit.h"

namespace plumette {
namespace {

void RegisterWithAll(IObserver& observer, const std::vector<Ref<Subject>>& subjects) {
    for (Subject* subject : subjects) {
        if (subject)
            subject->RegisterObserver(&observer);
    }
}

} // namespace

void BaseSubject::RegisterObserver(IObserver* observer) {
    // Dropping the dead would shift the list under a pass that is running.
    if (m_Passes == 0)
        std::erase(m_ObserverList, nullptr);
    if (observer && !std::ranges::count(m_ObserverList, observer))
        m_ObserverList.emplace_back(observer);
}

void BaseSubject::UnregisterObserver(IObserver* observer) {
    if (observer)
        std::erase(m_ObserverList, observer);
}

void BaseSubject::NotifyObservers(const Value& args) {
    // A count, not a flag, because an observer may notify again from OnNotify: the inner pass goes
    // from 2 back to 1, and the outer one stays protected.
    ++m_Passes;
    // Runs even if an observer throws; otherwise dead entries would never be dropped again.
    const ScopeExit endPass([this] { --m_Passes; });
    // An index survives the reallocation that a registration during the pass can cause.
    for (std::size_t i = 0; i < m_ObserverList.size(); ++i) {
        if (IObserver* observer = m_ObserverList[i])
            observer->OnNotify(m_Subject ? *m_Subject : *this, args);
    }
}

void Observer::Describe(Fields<Observer>& fields) {
    fields.Add("m_SubjectsList", &Observer::m_SubjectsList);
}

void Observer::RegisterSubjectsList() {
    RegisterWithAll(*this, m_SubjectsList);
}

void SubjectObserver::Describe(Fields<SubjectObserver>& fields) {
    fields.Add("m_SubjectsList", &SubjectObserver::m_SubjectsList);
}

void SubjectObserver::RegisterSubjectsList() {
    RegisterWithAll(*this, m_SubjectsList);
}

} // namespace plumette
