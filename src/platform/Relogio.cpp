/*
 * Chooses the date that counts as today from three sources in fixed order. A date set by FixarHoje
 * wins, then a valid ZQ_HOJE from the environment, then the system clock converted to local time
 * by HoraLocal.
 */
#include "platform/Relogio.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace zq {
namespace {

// A function-local static shared by the whole process; FixarHoje(nullopt) clears it, and ZQ_HOJE
// then applies again.
std::optional<std::chrono::year_month_day>& DiaFixado() {
    static std::optional<std::chrono::year_month_day> dia;
    return dia;
}

std::optional<std::chrono::year_month_day> DiaDoAmbiente() {
    const char* texto = std::getenv("ZQ_HOJE");
    int ano = 0;
    unsigned mes = 0;
    unsigned dia = 0;
    // ZQ_HOJE is read again on every call; text after the day is ignored, and fewer than three
    // numbers fall through to the system clock.
    if (texto == nullptr || std::sscanf(texto, "%d-%u-%u", &ano, &mes, &dia) != 3) return std::nullopt;
    const std::chrono::year_month_day data{std::chrono::year{ano}, std::chrono::month{mes}, std::chrono::day{dia}};
    // An impossible date, such as month 13 or day 31 of a 30-day month, fails ok() and also falls
    // through to the clock.
    if (!data.ok()) return std::nullopt;
    return data;
}

std::chrono::year_month_day DiaDoSistema() {
    // floor to days drops the time of day from the local instant.
    return std::chrono::year_month_day{std::chrono::floor<std::chrono::days>(HoraLocal(std::time(nullptr)))};
}

}  // namespace

std::chrono::year_month_day Hoje() {
    if (DiaFixado()) return *DiaFixado();
    if (const auto doAmbiente = DiaDoAmbiente()) return *doAmbiente;
    return DiaDoSistema();
}

void FixarHoje(std::optional<std::chrono::year_month_day> dia) { DiaFixado() = dia; }

std::chrono::local_seconds HoraLocal(std::time_t instante) {
    using namespace std::chrono;
    std::tm campos{};
#ifdef _WIN32
    localtime_s(&campos, &instante);
#else
    localtime_r(&instante, &campos);
#endif
    // tm_year counts from 1900 and tm_mon from 0, hence the +1900 and +1.
    const year_month_day dia{year{campos.tm_year + 1900}, month{static_cast<unsigned>(campos.tm_mon + 1)},
                             day{static_cast<unsigned>(campos.tm_mday)}};
    return local_days{dia} + hours{campos.tm_hour} + minutes{campos.tm_min} + seconds{campos.tm_sec};
}

}  // namespace zq
