// The conversions every grid cell goes through: amount texts under es-AR to values and back.
#include <benchmark/benchmark.h>

#include <QString>
#include <QStringList>

#include "platform/vb/Conversion.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Format.h"
#include "platform/vb/Variant.h"

namespace {

// Built once, on the first call, and handed out by reference, so the timed loops never pay for
// making the texts. The eight mix thousands points, decimal commas, a minus, a currency sign,
// outer blanks and a five-decimal fraction.
const QStringList& AmountTexts() {
  static const QStringList texts = {
      QStringLiteral("1.234,56"), QStringLiteral("0,5"),        QStringLiteral("-12.345.678,9012"),
      QStringLiteral("100"),      QStringLiteral("$ 12,50"),    QStringLiteral("  7.000,00 "),
      QStringLiteral("0,00015"),  QStringLiteral("987654,321"),
  };
  return texts;
}

// Parses the same texts through CCur, in the same order, so the benchmarks of the way back start
// from ready values and leave the parsing untimed.
std::vector<vb::Currency> Amounts() {
  std::vector<vb::Currency> out;
  for (const QString& t : AmountTexts()) out.push_back(vb::CCur(vb::Variant(t)));
  return out;
}

// The index wraps round the list: with eight texts, run 9 has i = 8 and 8 % 8 = 0, the first text
// again. The time includes wrapping the text in a Variant, and DoNotOptimize keeps the unused
// result from being dropped.
void BM_CCurOfText(benchmark::State& state) {
  const QStringList& texts = AmountTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vb::CCur(vb::Variant(texts[static_cast<qsizetype>(i++ % texts.size())])));
  }
}
BENCHMARK(BM_CCurOfText);

void BM_CDblOfText(benchmark::State& state) {
  const QStringList& texts = AmountTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vb::CDbl(vb::Variant(texts[static_cast<qsizetype>(i++ % texts.size())])));
  }
}
BENCHMARK(BM_CDblOfText);

void BM_IsNumericOfText(benchmark::State& state) {
  const QStringList& texts = AmountTexts();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(vb::IsNumeric(vb::Variant(texts[static_cast<qsizetype>(i++ % texts.size())])));
  }
}
BENCHMARK(BM_IsNumericOfText);

void BM_CStrOfCurrency(benchmark::State& state) {
  const auto amounts = Amounts();
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(vb::CStr(vb::Variant(amounts[i++ % amounts.size()])));
}
BENCHMARK(BM_CStrOfCurrency);

void BM_CStrOfDouble(benchmark::State& state) {
  const auto amounts = Amounts();
  std::vector<double> values;
  for (const auto& a : amounts) values.push_back(a.ToDouble());
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(vb::CStr(vb::Variant(values[i++ % values.size()])));
}
BENCHMARK(BM_CStrOfDouble);

// The mask is made once outside the loop; only the Variant and the formatting are measured.
void BM_FormatCurrencyAmount(benchmark::State& state) {
  const auto amounts = Amounts();
  const QString mask = QStringLiteral("#,##0.00");
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(vb::Format(vb::Variant(amounts[i++ % amounts.size()]), mask));
}
BENCHMARK(BM_FormatCurrencyAmount);

// The same eight amounts as AmountTexts, written as literals so that no text conversion comes
// before them.
void BM_CurrencyFromDouble(benchmark::State& state) {
  const std::vector<double> values = {1234.56, 0.5, -12345678.9012, 100, 12.5, 7000, 0.00015, 987654.321};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(vb::Currency::FromDouble(values[i++ % values.size()]));
}
BENCHMARK(BM_CurrencyFromDouble);

}  // namespace
