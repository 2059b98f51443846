#pragma once

#include <unordered_set>
#include <vector>

#include "base/ref.h"

namespace lantern {

/// The running components of one kind (cameras, colliders...), in the order in which they joined. A component joins
/// in its enable step and need not leave: those that have stopped running or are gone are passed over.
template <class T>
class RunningSet {
public:
    void Join(T& component) {
        const Ref<T> member = component;
        if (known_.insert(member.Identity()).second) members_.push_back(member);
    }

    /// `visit` may add, disable and destroy components; one that joins meanwhile waits for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        for (T* member : All()) {
            if (member->IsRunning()) visit(*member);
        }
    }

    /// The pointers hold until the end of the frame.
    std::vector<T*> All() {
        std::erase_if(members_, [this](const Ref<T>& member) {
            return !(member && member->IsRunning()) && known_.erase(member.Identity());
        });
        std::vector<T*> running;
        running.reserve(members_.size());
        for (const Ref<T>& member : members_) running.push_back(member.Get());
        return running;
    }

private:
    std::vector<Ref<T>> members_;
    std::unordered_set<const void*> known_;
};

}  // namespace lantern
