// A user who writes a decimal comma: the environment names a German locale, and the C library's
// numbers follow it as they do once Qt has started. Both are put back when it goes.
#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

class TUserLocale {
public:
    // name: a locale such as "de_DE.UTF-8", or "C".
    explicit TUserLocale(const char* name) {
        if (const char* old = std::getenv("LC_ALL")) oldEnv_ = old;
        oldNumeric_ = std::setlocale(LC_NUMERIC, nullptr);
        setenv("LC_ALL", name, 1);
        ok_ = std::setlocale(LC_NUMERIC, name) != nullptr;
    }
    ~TUserLocale() {
        if (oldEnv_)
            setenv("LC_ALL", oldEnv_->c_str(), 1);
        else
            unsetenv("LC_ALL");
        std::setlocale(LC_NUMERIC, oldNumeric_.c_str());
    }
    TUserLocale(const TUserLocale&) = delete;
    TUserLocale& operator=(const TUserLocale&) = delete;

    // Whether the locale is installed (tools/deps.sh installs de_DE.UTF-8).
    bool Ok() const { return ok_; }

private:
    std::optional<std::string> oldEnv_;
    std::string oldNumeric_;
    bool ok_ = false;
};

// The locale with a decimal comma the tests use.
inline constexpr const char* kCommaLocale = "de_DE.UTF-8";
