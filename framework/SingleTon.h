#pragma once

/// One T per process, built on first use and kept until the process ends.
/// `destroyInstance` exists for tests, which start each case afresh.
template <class T>
class SingleTon {
public:
    static T* getInstance() {
        if (!slot()) slot() = new T();
        return slot();
    }
    static void destroyInstance() {
        delete slot();
        slot() = nullptr;
    }
    static bool hasInstance() { return slot() != nullptr; }

protected:
    SingleTon() = default;

private:
    static T*& slot() {
        static T* instance = nullptr;
        return instance;
    }
};
