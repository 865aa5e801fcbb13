#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// An ordered map whose values are reference-counted objects: each entry holds
/// one reference, released when the entry is replaced or erased.
template <class K, class V>
class Map {
public:
    using iterator = typename std::map<K, V>::iterator;
    using const_iterator = typename std::map<K, V>::const_iterator;

    Map() = default;
    Map(const Map& other) : data(other.data) {
        for (auto& kv : data) kv.second->retain();
    }
    Map& operator=(const Map& other) {
        if (this != &other) {
            Map copy(other);
            data.swap(copy.data);
        }
        return *this;
    }
    ~Map() { clear(); }

    size_t size() const { return data.size(); }
    bool empty() const { return data.empty(); }

    /// Inserts or replaces; the new value is retained before the old one goes.
    void insert(const K& key, V value) {
        if (!value) return;
        value->retain();
        auto it = data.find(key);
        if (it != data.end()) {
            V old = it->second;
            it->second = value;
            old->release();
        } else {
            data.emplace(key, value);
        }
    }
    /// The value for key, or null.
    V at(const K& key) const {
        auto it = data.find(key);
        return it == data.end() ? nullptr : it->second;
    }
    bool contains(const K& key) const { return data.count(key) != 0; }
    size_t erase(const K& key) {
        auto it = data.find(key);
        if (it == data.end()) return 0;
        V old = it->second;
        data.erase(it);
        old->release();
        return 1;
    }
    void clear() {
        std::map<K, V> old;
        old.swap(data);
        for (auto& kv : old) kv.second->release();
    }
    std::vector<K> keys() const {
        std::vector<K> out;
        for (auto& kv : data) out.push_back(kv.first);
        return out;
    }

    const_iterator begin() const { return data.begin(); }
    const_iterator end() const { return data.end(); }
    const_iterator find(const K& key) const { return data.find(key); }

private:
    std::map<K, V> data;
};

}  // namespace engine
