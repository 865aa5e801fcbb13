/*
 * Wraps a std::vector so that each pointer added accounts for one reference, retained on the way
 * in and released on the way out. The adding methods ignore null, which lets the removing ones
 * call release() without a check. Methods that shrink the container take the pointer out first and
 * release it afterwards, because a release may run a destructor that looks at this same container.
 * Code that edits the storage through raw() has to keep these rules itself.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

/// A vector of reference-counted objects that retains what it holds and
/// releases it on removal. T is a pointer type: `Vector<Node*>`.
template <class T>
class Vector {
public:
    using iterator = typename std::vector<T>::iterator;
    using const_iterator = typename std::vector<T>::const_iterator;

    Vector() = default;
    Vector(std::initializer_list<T> list) {
        for (T v : list) pushBack(v);
    }
    Vector(const Vector& other) : data(other.data) { retainAll(); }
    // The references travel with the pointers, so no count changes; `other` ends up empty and its
    // destructor has nothing to release.
    Vector(Vector&& other) noexcept : data(std::move(other.data)) { other.data.clear(); }
    Vector& operator=(const Vector& other) {
        if (this != &other) {
            // The copy retains the new objects before the old ones are released at the end of this
            // block, so an object held by both vectors survives the exchange.
            Vector copy(other);
            swap(copy);
        }
        return *this;
    }
    Vector& operator=(Vector&& other) noexcept {
        if (this != &other) {
            clear();
            data = std::move(other.data);
            other.data.clear();
        }
        return *this;
    }
    ~Vector() { clear(); }

    void swap(Vector& other) noexcept { data.swap(other.data); }

    size_t size() const { return data.size(); }
    bool empty() const { return data.empty(); }
    void reserve(size_t n) { data.reserve(n); }

    T at(size_t i) const { return data.at(i); }
    T operator[](size_t i) const { return data[i]; }
    T front() const { return data.front(); }
    T back() const { return data.back(); }

    iterator begin() { return data.begin(); }
    iterator end() { return data.end(); }
    const_iterator begin() const { return data.begin(); }
    const_iterator end() const { return data.end(); }

    bool contains(T object) const { return std::find(data.begin(), data.end(), object) != data.end(); }
    /// Index of the first occurrence, or -1.
    long getIndex(T object) const {
        auto it = std::find(data.begin(), data.end(), object);
        return it == data.end() ? -1 : static_cast<long>(it - data.begin());
    }

    void pushBack(T object) {
        if (!object) return;
        object->retain();
        data.push_back(object);
    }
    // `index` may run from 0 to size(), where size() appends.
    void insert(size_t index, T object) {
        if (!object) return;
        object->retain();
        data.insert(data.begin() + static_cast<long>(index), object);
    }
    void replace(size_t index, T object) {
        if (!object) return;
        // Retain comes first for the case where `object` already sits in this slot: releasing it
        // first could destroy it.
        object->retain();
        data[index]->release();
        data[index] = object;
    }
    void popBack() {
        if (data.empty()) return;
        T last = data.back();
        data.pop_back();
        last->release();
    }
    /// Removes the first occurrence (or all, when `all` is set).
    void eraseObject(T object, bool all = false) {
        for (auto it = data.begin(); it != data.end();) {
            if (*it == object) {
                T v = *it;
                // erase() returns the position after the gap, so with `all` set [a, a, b] loses
                // both a's without the second being skipped.
                it = data.erase(it);
                v->release();
                if (!all) return;
            } else {
                ++it;
            }
        }
    }
    iterator erase(iterator pos) {
        T v = *pos;
        auto next = data.erase(pos);
        v->release();
        return next;
    }
    void erase(size_t index) { erase(data.begin() + static_cast<long>(index)); }
    void clear() {
        // The member is emptied before the first release, so a destructor that calls back in finds
        // an empty vector and can't disturb the loop.
        std::vector<T> old;
        old.swap(data);
        for (T v : old) v->release();
    }

    /// Direct access for sorting; the elements' references are unchanged.
    std::vector<T>& raw() { return data; }
    const std::vector<T>& raw() const { return data; }

private:
    void retainAll() {
        for (T v : data) v->retain();
    }
    std::vector<T> data;
};

}  // namespace engine
