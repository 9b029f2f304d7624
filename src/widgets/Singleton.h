#pragma once

// Gives a class one instance, created on first use from any thread and never destroyed. The class makes its
// constructor private and befriends Singleton<itself>.
template<class T> class Singleton
{
public:
    static T *instance()
    {
        static T *const one = new T; // initialised once, also when several threads ask at the same time
        return one;
    }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
    Singleton(const Singleton &) = delete;
    Singleton &operator=(const Singleton &) = delete;
};
