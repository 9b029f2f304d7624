#pragma once

#include <QtGlobal>

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

// A list whose entries never move: they live in blocks of a fixed size that are allocated as the list grows
// and are never reallocated, so that references and pointers into it stay valid for the entry's life. It is
// not implicitly shared, so it never detaches either. Entries are appended and, to undo a failed append,
// removed from the end.
template<typename T, std::size_t BlockSize = 1024> class StableList
{
public:
    template<bool Const> class Iterator
    {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const T *, T *>;
        using reference = std::conditional_t<Const, const T &, T &>;
        using List = std::conditional_t<Const, const StableList, StableList>;

        Iterator() = default;
        Iterator(List *list, std::size_t index) : m_list(list), m_index(index) { }
        reference operator*() const { return (*m_list)[m_index]; }
        pointer operator->() const { return &(*m_list)[m_index]; }
        Iterator &operator++()
        {
            ++m_index;
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator old = *this;
            ++m_index;
            return old;
        }
        bool operator==(const Iterator &other) const { return m_index == other.m_index; }

    private:
        List *m_list = nullptr;
        std::size_t m_index = 0;
    };
    using iterator = Iterator<false>;
    using const_iterator = Iterator<true>;

    StableList() = default;
    StableList(const StableList &other) { *this = other; }
    StableList &operator=(const StableList &other)
    {
        if (this != &other) {
            clear();
            for (const T &entry : other)
                push_back(entry);
        }
        return *this;
    }
    ~StableList() { clear(); }

    std::size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }
    // Counts the removals, so that whoever keeps an index of the entries sees when the list was emptied and
    // filled again to the same size.
    std::size_t removals() const { return m_removals; }

    T &operator[](std::size_t i) { return block(i)[i % BlockSize]; }
    const T &operator[](std::size_t i) const { return block(i)[i % BlockSize]; }
    // Checked access for indexes that callers have not tested: outside the list it stops the program
    // rather than read another drawing's memory.
    const T &at(std::size_t i) const
    {
        if (i >= m_size)
            qFatal("StableList::at: index %zu outside a list of %zu", i, m_size);
        return (*this)[i];
    }
    T &back() { return (*this)[m_size - 1]; }
    const T &back() const { return (*this)[m_size - 1]; }

    template<typename... Args> T &emplace_back(Args &&...args)
    {
        if (m_size == m_blocks.size() * BlockSize)
            m_blocks.push_back(std::unique_ptr<Storage[]>(new Storage[BlockSize]));
        T *entry = new (slot(m_size)) T(std::forward<Args>(args)...);
        ++m_size;
        return *entry;
    }
    void push_back(const T &entry) { emplace_back(entry); }
    void push_back(T &&entry) { emplace_back(std::move(entry)); }

    // Removes the entries from the end down to the given size.
    void truncate(std::size_t size)
    {
        if (m_size > size)
            ++m_removals;
        while (m_size > size)
            (*this)[--m_size].~T();
    }
    void clear()
    {
        truncate(0);
        m_blocks.clear();
    }

    iterator begin() { return iterator(this, 0); }
    iterator end() { return iterator(this, m_size); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_size); }

private:
    struct alignas(T) Storage
    {
        std::byte bytes[sizeof(T)];
    };

    void *slot(std::size_t i) { return &m_blocks[i / BlockSize][i % BlockSize]; }
    T *block(std::size_t i) { return std::launder(reinterpret_cast<T *>(m_blocks[i / BlockSize].get())); }
    const T *block(std::size_t i) const
    {
        return std::launder(reinterpret_cast<const T *>(m_blocks[i / BlockSize].get()));
    }

    std::vector<std::unique_ptr<Storage[]>> m_blocks;
    std::size_t m_size = 0;
    std::size_t m_removals = 0;
};
