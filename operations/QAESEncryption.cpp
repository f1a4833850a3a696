/*
 * Computes the AES tables at compile time and runs the cipher over byte arrays, 16 bytes at a
 * time. encrypt pads the text first, while decrypt hands back the padding, which the caller may
 * remove with stripPadding. Both go through checkArguments, which also expands the key into
 * m_roundKeys, and only then through runMode, where the chosen mode decides what is fed to
 * cipherBlock or invCipherBlock. The round keys are shared state that the next call overwrites, so
 * the order of check, expand and run must stay.
 */
#include "QAESEncryption.h"

namespace {

// Doubles a field element: the bit shifted out at the top is folded back in as 0x1B. So 0x57 gives
// 0xAE, and 0xAE gives 0x5C ^ 0x1B = 0x47.
constexpr uint8_t xtime(uint8_t b)
{
    return static_cast<uint8_t>((b << 1) ^ ((b & 0x80) ? 0x1B : 0x00));
}

// Shift-and-add multiplication with XOR as the addition: a doubles for each bit of b, and is added
// where that bit is set. With b = 9 (binary 1001) the result is a ^ 8a.
constexpr uint8_t gfMul(uint8_t a, uint8_t b)
{
    uint8_t r = 0;
    while (b) {
        if (b & 1)
            r ^= a;
        a = xtime(a);
        b >>= 1;
    }
    return r;
}

constexpr uint8_t rotl8(uint8_t b, int n)
{
    return static_cast<uint8_t>((b << n) | (b >> (8 - n)));
}

// The S-box is built from its definition (inverse in GF(2^8), then the affine map) rather than
// typed in, so a transcription slip cannot hide in 256 constants. Inverses come from the powers of
// the generator 3, which keeps the compile-time work within every compiler's constexpr limits.
constexpr std::array<uint8_t, 256> makeSbox()
{
    std::array<uint8_t, 256> power{};
    std::array<uint8_t, 256> logOf{};
    uint8_t p = 1;
    // Successive powers of 3 visit each of the 255 non-zero bytes once, so both tables fill
    // completely except for logOf[0], which has no logarithm and is not read below.
    for (int i = 0; i < 255; ++i) {
        power[i] = p;
        logOf[p] = static_cast<uint8_t>(i);
        p = static_cast<uint8_t>(p ^ xtime(p)); // p * 3
    }
    std::array<uint8_t, 256> s{};
    for (int x = 0; x < 256; ++x) {
        // The inverse of 3^k is 3^(255 - k). For x = 1 the logarithm is 0, and the modulo turns
        // index 255, which the loop above never filled, into 0. Zero has no inverse and stands for
        // itself, so s[0] becomes 0x63.
        const uint8_t inv = x == 0 ? 0 : power[(255 - logOf[x]) % 255];
        s[x] = static_cast<uint8_t>(inv ^ rotl8(inv, 1) ^ rotl8(inv, 2) ^ rotl8(inv, 3)
                                    ^ rotl8(inv, 4) ^ 0x63);
    }
    return s;
}

// Works because the S-box is a permutation: each output value occurs once, so each slot is written
// exactly once.
constexpr std::array<uint8_t, 256> makeInvSbox(const std::array<uint8_t, 256> &s)
{
    std::array<uint8_t, 256> inv{};
    for (int x = 0; x < 256; ++x)
        inv[s[x]] = static_cast<uint8_t>(x);
    return inv;
}

constexpr std::array<uint8_t, 256> makeMulTable(uint8_t factor)
{
    std::array<uint8_t, 256> t{};
    for (int x = 0; x < 256; ++x)
        t[x] = gfMul(static_cast<uint8_t>(x), factor);
    return t;
}

constexpr std::array<uint8_t, 256> kSbox = makeSbox();
// Products for the inverse column mix.
constexpr std::array<uint8_t, 256> kMul9 = makeMulTable(9);
constexpr std::array<uint8_t, 256> kMul11 = makeMulTable(11);
constexpr std::array<uint8_t, 256> kMul13 = makeMulTable(13);
constexpr std::array<uint8_t, 256> kMul14 = makeMulTable(14);
constexpr std::array<uint8_t, 256> kInvSbox = makeInvSbox(kSbox);
// Indexed by i / m_nk in expandKey, which starts at 1, so entry 0 is not used. The highest index
// is 10, reached with a 128-bit key at word 40.
constexpr std::array<uint8_t, 11> kRcon = {0x8D, 0x01, 0x02, 0x04, 0x08, 0x10,
                                           0x20, 0x40, 0x80, 0x1B, 0x36};

// These known S-box entries stop the build if the generated tables come out wrong.
static_assert(kSbox[0x00] == 0x63 && kSbox[0x53] == 0xED && kSbox[0xFF] == 0x16);
static_assert(kInvSbox[0x63] == 0x00);

constexpr int kBlock = 16;

} // namespace

QAESEncryption::QAESEncryption(int level, int mode, int padding, QObject *parent)
    : QObject(parent), m_mode(mode), m_padding(padding)
{
    switch (level) {
    case AES_192:
        m_nk = 6;
        m_nr = 12;
        break;
    case AES_256:
        m_nk = 8;
        m_nr = 14;
        break;
    default:
        m_nk = 4;
        m_nr = 10;
        break;
    }
}

// Fills m_roundKeys with 4 * (m_nr + 1) words of four bytes. The largest case, 60 words for a
// 256-bit key, takes exactly the 240 bytes of the array. A key of another size leaves the array
// untouched.
bool QAESEncryption::expandKey(const QByteArray &key)
{
    if (key.size() != keySize())
        return false;
    const int words = 4 * (m_nr + 1);
    for (int i = 0; i < m_nk * 4; ++i)
        m_roundKeys[i] = static_cast<uint8_t>(key[i]);
    for (int i = m_nk; i < words; ++i) {
        uint8_t t[4] = {m_roundKeys[(i - 1) * 4], m_roundKeys[(i - 1) * 4 + 1],
                        m_roundKeys[(i - 1) * 4 + 2], m_roundKeys[(i - 1) * 4 + 3]};
        if (i % m_nk == 0) {
            // The word is rotated by one byte in place, so its first byte must be saved before
            // t[0] is overwritten.
            const uint8_t first = t[0];
            t[0] = static_cast<uint8_t>(kSbox[t[1]] ^ kRcon[i / m_nk]);
            t[1] = kSbox[t[2]];
            t[2] = kSbox[t[3]];
            t[3] = kSbox[first];
        } else if (m_nk > 6 && i % m_nk == 4) {
            // Only the eight-word key gets here: the word in the middle of each group (i = 12, 20
            // and so on) is substituted without rotation or round constant.
            for (auto &b : t)
                b = kSbox[b];
        }
        for (int j = 0; j < 4; ++j)
            m_roundKeys[i * 4 + j] = static_cast<uint8_t>(m_roundKeys[(i - m_nk) * 4 + j] ^ t[j]);
    }
    return true;
}

void QAESEncryption::cipherBlock(Block &s) const
{
    auto addRoundKey = [&](int round) {
        for (int i = 0; i < kBlock; ++i)
            s[i] ^= m_roundKeys[round * kBlock + i];
    };
    addRoundKey(0);
    for (int round = 1; round <= m_nr; ++round) {
        for (auto &b : s)
            b = kSbox[b];
        // Shift rows: the state is column-major, byte r + 4c sits in row r, column c.
        Block t = s;
        // Row r moves left by r columns, and row 0 stays. Reading from the copy t is needed
        // because s is overwritten on the way: s[13] (row 1, column 3) takes t[1].
        for (int r = 1; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                s[r + 4 * c] = t[r + 4 * ((c + r) % 4)];
        // The last round has no column mix; invCipherBlock relies on this when it starts without
        // an inverse mix.
        if (round != m_nr) {
            for (int c = 0; c < 4; ++c) {
                uint8_t *col = &s[4 * c];
                const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                // Each output byte is a sum with factors 2, 3, 1, 1, where 3a is written as
                // xtime(a) ^ a. The four inputs were copied first because col is overwritten.
                col[0] = static_cast<uint8_t>(xtime(a0) ^ (xtime(a1) ^ a1) ^ a2 ^ a3);
                col[1] = static_cast<uint8_t>(a0 ^ xtime(a1) ^ (xtime(a2) ^ a2) ^ a3);
                col[2] = static_cast<uint8_t>(a0 ^ a1 ^ xtime(a2) ^ (xtime(a3) ^ a3));
                col[3] = static_cast<uint8_t>((xtime(a0) ^ a0) ^ a1 ^ a2 ^ xtime(a3));
            }
        }
        addRoundKey(round);
    }
}

// Undoes cipherBlock backwards, starting with the last round key. The inverse mix comes after the
// round key is added, because encryption mixed before adding it, and round 0 has none, as its key
// was added before any mix.
void QAESEncryption::invCipherBlock(Block &s) const
{
    auto addRoundKey = [&](int round) {
        for (int i = 0; i < kBlock; ++i)
            s[i] ^= m_roundKeys[round * kBlock + i];
    };
    addRoundKey(m_nr);
    for (int round = m_nr - 1; round >= 0; --round) {
        Block t = s;
        for (int r = 1; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                s[r + 4 * ((c + r) % 4)] = t[r + 4 * c];
        for (auto &b : s)
            b = kInvSbox[b];
        addRoundKey(round);
        if (round != 0) {
            for (int c = 0; c < 4; ++c) {
                uint8_t *col = &s[4 * c];
                const uint8_t a0 = col[0], a1 = col[1], a2 = col[2], a3 = col[3];
                col[0] = static_cast<uint8_t>(kMul14[a0] ^ kMul11[a1] ^ kMul13[a2] ^ kMul9[a3]);
                col[1] = static_cast<uint8_t>(kMul9[a0] ^ kMul14[a1] ^ kMul11[a2] ^ kMul13[a3]);
                col[2] = static_cast<uint8_t>(kMul13[a0] ^ kMul9[a1] ^ kMul14[a2] ^ kMul11[a3]);
                col[3] = static_cast<uint8_t>(kMul11[a0] ^ kMul13[a1] ^ kMul9[a2] ^ kMul14[a3]);
            }
        }
    }
}

QByteArray QAESEncryption::padded(const QByteArray &plain) const
{
    QByteArray out = plain;
    const int r = static_cast<int>(plain.size() % kBlock);
    switch (m_padding) {
    case ZERO:
        if (r > 0)
            out.append(kBlock - r, '\0');
        break;
    case PKCS7:
        // Adds 1 to 16 bytes, each holding the count: 13 bytes of text get three bytes of 3, and a
        // whole block gets another 16 bytes of 16, so there is always a count to read back.
        out.append(kBlock - r, static_cast<char>(kBlock - r));
        break;
    case ISO:
        if (r > 0) {
            out.append('\x80');
            out.append(kBlock - r - 1, '\0');
        }
        break;
    default:
        break;
    }
    return out;
}

namespace {

// Bytes past the end of the data stay zero, so a short last piece can be loaded like a full block.
std::array<uint8_t, 16> loadBlock(const QByteArray &data, qsizetype offset)
{
    std::array<uint8_t, 16> b{};
    for (int i = 0; i < 16 && offset + i < data.size(); ++i)
        b[i] = static_cast<uint8_t>(data[offset + i]);
    return b;
}

} // namespace

QByteArray QAESEncryption::encrypt(const QByteArray &plain, const QByteArray &key,
                                   const QByteArray &iv)
{
    if (!checkArguments(key, iv))
        return {};
    return runMode(padded(plain), iv, true);
}

QByteArray QAESEncryption::decrypt(const QByteArray &cipherText, const QByteArray &key,
                                   const QByteArray &iv)
{
    if ((m_mode == ECB || m_mode == CBC) && cipherText.size() % kBlock != 0)
        return {};
    if (!checkArguments(key, iv))
        return {};
    return runMode(cipherText, iv, false);
}

// The key is expanded last, so a refused mode or vector leaves the round keys of the previous call
// in place.
bool QAESEncryption::checkArguments(const QByteArray &key, const QByteArray &iv)
{
    if (m_mode < ECB || m_mode > OFB)
        return false;
    if (m_mode != ECB && iv.size() != kBlock)
        return false;
    return expandKey(key);
}

// One pass over the text in the object's mode. CFB and OFB use the forward cipher both ways;
// their last piece may be short.
QByteArray QAESEncryption::runMode(const QByteArray &text, const QByteArray &iv, bool encrypting)
{
    QByteArray out(text.size(), '\0');
    Block chain = (m_mode == ECB) ? Block{} : loadBlock(iv, 0);
    for (qsizetype off = 0; off < text.size(); off += kBlock) {
        const Block in = loadBlock(text, off);
        const int n = static_cast<int>(qMin<qsizetype>(kBlock, text.size() - off));
        Block b = in;
        switch (m_mode) {
        case ECB:
            encrypting ? cipherBlock(b) : invCipherBlock(b);
            break;
        case CBC:
            if (encrypting) {
                for (int i = 0; i < kBlock; ++i)
                    b[i] ^= chain[i];
                cipherBlock(b);
                chain = b;
            } else {
                invCipherBlock(b);
                for (int i = 0; i < kBlock; ++i)
                    b[i] ^= chain[i];
                // The next block needs this block's cipher text, which b no longer holds; that is
                // why the input was kept in in.
                chain = in;
            }
            break;
        case CFB:
            b = chain;
            cipherBlock(b);
            for (int i = 0; i < kBlock; ++i)
                b[i] ^= in[i];
            // The chain is the cipher text in both directions: the result when encrypting, the
            // input when decrypting.
            chain = encrypting ? b : in;
            break;
        case OFB:
            // The key stream comes from enciphering the chain again and again without the text, so
            // encrypting and decrypting are the same operation.
            cipherBlock(chain);
            for (int i = 0; i < kBlock; ++i)
                b[i] = in[i] ^ chain[i];
            break;
        }
        // Only the bytes that exist are written: with 20 bytes of text the second pass copies 4.
        for (int i = 0; i < n; ++i)
            out[off + i] = static_cast<char>(b[i]);
    }
    return out;
}

QByteArray QAESEncryption::stripPadding(const QByteArray &data) const
{
    if (data.isEmpty())
        return data;
    switch (m_padding) {
    case ZERO: {
        qsizetype n = data.size();
        while (n > 0 && data[n - 1] == '\0')
            --n;
        return data.left(n);
    }
    case PKCS7: {
        // Read as a signed byte, 0x80 and above become negative and leave the data whole. A value
        // of 1 to 127 is cut off if the data is that long, without looking at the other padding
        // bytes.
        const int v = static_cast<int8_t>(data.back());
        if (v >= 1 && v <= data.size())
            return data.left(data.size() - v);
        return data;
    }
    case ISO: {
        qsizetype i = data.size() - 1;
        while (i >= 0 && data[i] == '\0')
            --i;
        if (i >= 0 && static_cast<uint8_t>(data[i]) == 0x80)
            return data.left(i);
        return data;
    }
    default:
        return data;
    }
}

bool QAESEncryption::hasValidPkcs7Padding(const QByteArray &data)
{
    if (data.isEmpty() || data.size() % kBlock != 0)
        return false;
    const int p = static_cast<uint8_t>(data.back());
    if (p < 1 || p > kBlock)
        return false;
    // The whole-block check above guarantees at least 16 bytes, so this start index cannot be
    // negative.
    for (qsizetype i = data.size() - p; i < data.size(); ++i)
        if (static_cast<uint8_t>(data[i]) != p)
            return false;
    return true;
}
