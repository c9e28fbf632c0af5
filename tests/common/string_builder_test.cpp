// The growable text buffer of the JSON reader and the script evaluator.
#include <gtest/gtest.h>

#include "Impresion.h"
#include "common/json/cStringBuilder.h"
#include "platform/vb/Error.h"

using common::cStringBuilder;

namespace {

int NumeroDeError(const std::function<void()>& paso) {
  try {
    paso();
  } catch (const vb::VbError& e) {
    return e.Number();
  }
  return 0;
}

TEST(StringBuilder, CapacidadEnPasosEnteros) {
  cStringBuilder sb;
  EXPECT_EQ(sb.Length(), 0);
  EXPECT_EQ(sb.Capacity(), 0);
  EXPECT_EQ(sb.ChunkSize(), 8192);
  EXPECT_EQ(sb.toString(), QString());
  sb.Append(QString(8193, QLatin1Char('x')));
  EXPECT_EQ(sb.Length(), 8193);
  EXPECT_EQ(sb.Capacity(), 16384);
  sb.Clear();
  EXPECT_EQ(sb.Capacity(), 0);
  sb.Append(QString(10, QLatin1Char('y')));
  sb.Append(QString(9000, QLatin1Char('y')));
  EXPECT_EQ(sb.Capacity(), 16384);
  sb.TheString(QStringLiteral("0123456789"));
  EXPECT_EQ(sb.Length(), 10);
  EXPECT_EQ(sb.Capacity(), 16384);  // room already there is kept
  sb.HeapMinimize();
  EXPECT_EQ(sb.Capacity(), 8192);
  EXPECT_EQ(sb.toString(), QStringLiteral("0123456789"));
  sb.TheString(QString());
  EXPECT_EQ(sb.Capacity(), 0);
  sb.SetChunkSize(4);
  sb.AppendNL(QStringLiteral("abc"));
  EXPECT_EQ(sb.toString(), QStringLiteral("abc\r\n"));
  EXPECT_EQ(sb.Capacity(), 8);
  EXPECT_EQ(NumeroDeError([&] { sb.SetChunkSize(0); }), vb::ErrInvalidProcedureCall);
  EXPECT_EQ(sb.ChunkSize(), 4);
}

TEST(StringBuilder, InsertarQuitarYBuscar) {
  cStringBuilder sb;
  sb.Append(QStringLiteral("Hola mundo"));
  sb.Insert(4, QStringLiteral(","));
  EXPECT_EQ(sb.toString(), QStringLiteral("Hola, mundo"));
  sb.InsertByVal(0, QStringLiteral("¡"));
  sb.Insert(sb.Length(), QStringLiteral("!"));
  EXPECT_EQ(sb.toString(), QStringLiteral("¡Hola, mundo!"));
  sb.Remove(5, 1);
  EXPECT_EQ(sb.toString(), QStringLiteral("¡Hola mundo!"));
  sb.Remove(0, sb.Length());
  EXPECT_EQ(sb.toString(), QString());
  sb.Append(QStringLiteral("abcABC abc"));
  struct Caso {
    const char* buscado;
    int inicio;
    vb::CompareMethod modo;
    int posicion;
  };
  for (const Caso& c : {Caso{"abc", 0, vb::vbBinaryCompare, 1}, Caso{"abc", 2, vb::vbBinaryCompare, 8},
                        Caso{"abc", 2, vb::vbTextCompare, 4}, Caso{"c", 0, vb::vbBinaryCompare, 3},
                        Caso{"c", 4, vb::vbBinaryCompare, 10}, Caso{"c ", 10, vb::vbBinaryCompare, 0},
                        Caso{"  ", 0, vb::vbBinaryCompare, 0}, Caso{"zz", 0, vb::vbBinaryCompare, 0}}) {
    EXPECT_EQ(sb.Find(QString::fromUtf8(c.buscado), c.inicio, c.modo), c.posicion) << c.buscado << " " << c.inicio;
  }
  // Positions outside the text held.
  EXPECT_EQ(NumeroDeError([&] { sb.Insert(11, QStringLiteral("x")); }), vb::ErrSubscriptOutOfRange);
  EXPECT_EQ(NumeroDeError([&] { sb.Insert(-1, QStringLiteral("x")); }), vb::ErrSubscriptOutOfRange);
  EXPECT_EQ(NumeroDeError([&] { sb.Remove(8, 3); }), vb::ErrSubscriptOutOfRange);
  EXPECT_EQ(NumeroDeError([&] { sb.Remove(-1, 1); }), vb::ErrSubscriptOutOfRange);
  EXPECT_EQ(sb.toString(), QStringLiteral("abcABC abc"));
}

}  // namespace
