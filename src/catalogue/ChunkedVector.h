#pragma once

#include <bit>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace ae {

// A sequence whose elements never move: they are held in chunks of `kChunk` each, so that growing past what
// it holds allocates one more chunk and copies nothing. A vector that outgrows its room moves every element
// it holds; for the 100,000 records of a large kind folder that is a pause of many milliseconds, on the save
// that adds the first file after a read. A chunk's room is constructed only as it is filled, so the rest of
// the last chunk costs the memory that the system maps for it, and no more.
template <typename T, std::size_t kChunk = 1024>
class ChunkedVector {
    static_assert(std::has_single_bit(kChunk));

public:
    ChunkedVector() = default;
    ChunkedVector(const ChunkedVector& other) {
        for (std::size_t i = 0; i < other.size_; ++i) {
            push_back(other[i]);
        }
    }
    ChunkedVector(ChunkedVector&& other) noexcept
        : chunks_(std::move(other.chunks_)), size_(std::exchange(other.size_, 0)) {}
    ChunkedVector& operator=(const ChunkedVector& other) {
        if (this != &other) {
            ChunkedVector copy(other);
            swap(copy);
        }
        return *this;
    }
    ChunkedVector& operator=(ChunkedVector&& other) noexcept {
        ChunkedVector taken(std::move(other));
        swap(taken);
        return *this;
    }
    ~ChunkedVector() { clear(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](std::size_t index) { return chunks_[index / kChunk][index % kChunk]; }
    const T& operator[](std::size_t index) const { return chunks_[index / kChunk][index % kChunk]; }

    // Room in the list of chunks for `count` elements (the chunks themselves come as they fill).
    void reserve(std::size_t count) { chunks_.reserve((count + kChunk - 1) / kChunk); }

    template <typename Value>
    T& push_back(Value&& value) {
        if (size_ == chunks_.size() * kChunk) {
            T* chunk = std::allocator<T>().allocate(kChunk);
            try {
                chunks_.push_back(chunk);
            } catch (...) {
                std::allocator<T>().deallocate(chunk, kChunk);
                throw;
            }
        }
        T* at = chunks_.back() + size_ % kChunk;
        std::construct_at(at, std::forward<Value>(value));
        ++size_;
        return *at;
    }

    void clear() {
        for (std::size_t i = 0; i < size_; ++i) {
            std::destroy_at(&(*this)[i]);
        }
        for (T* chunk : chunks_) {
            std::allocator<T>().deallocate(chunk, kChunk);
        }
        chunks_.clear();
        size_ = 0;
    }

    void swap(ChunkedVector& other) noexcept {
        chunks_.swap(other.chunks_);
        std::swap(size_, other.size_);
    }

private:
    std::vector<T*> chunks_;
    std::size_t size_ = 0;
};

} // namespace ae
