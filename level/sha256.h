// A small SHA-256, for the stage files' digest of their call stream.
#pragma once
#include <cstddef>
#include <cstdint>

struct sha256 {
    uint32_t h[8];
    uint8_t block[64];
    uint32_t fill;  // bytes waiting in block
    uint64_t total; // bytes hashed so far
};

void sha256_init(sha256 *s);
void sha256_update(sha256 *s, const void *data, size_t size);
// Finishes the hash and writes 64 lower-case hexadecimal digits and a NUL.
void sha256_hex(sha256 *s, char out[65]);
