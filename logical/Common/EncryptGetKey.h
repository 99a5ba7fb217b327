#pragma once
// Key block of the device library's local configuration, built anew at every start from a seed text, the
// current time and random numbers.

extern "C"
{
    // Fills the 128-byte block; 0 on success, -1 when the block is null, its length is not 128, or a given seed
    // is 20 bytes or shorter. A null seed or a length of 0 uses the installation's default seed
    // (Provisioning.ini); without one provisioned, the call is refused.
    int ENCRYPT_GetKey(const char* seed, int seedLength, unsigned char* block, int blockLength);

    // Standard Base64 with a line break after every 80 characters; the output is not zero-terminated.
    // Returns the number of characters written, -1 for null data or output or a length of 0.
    int Encrypt_Base64(const unsigned char* data, int length, char* output);

    // Reverse of Encrypt_Base64 over `length` input characters, skipping line breaks; zero-terminates the
    // output and returns the number of bytes decoded, -1 on bad input.
    int Decrypt_Base64(const char* text, unsigned char* output, int length);
}
