// The program's executables allocate through mimalloc, not the C library: what malloc, operator
// new and Qt's containers hand out lies in mimalloc's heap, and a block grown by realloc or freed
// by free after a Qt container let it go stays with the same allocator; and memory freed stays
// with the process.
#include <gtest/gtest.h>
#include <mimalloc.h>

#include <QByteArray>
#include <QString>
#include <cstdlib>
#include <memory>

namespace {

TEST(Asignador, LoQueEntreganMallocNewYQtEstaEnElMontonDeMimalloc) {
  void* c = std::malloc(48);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(mi_is_in_heap_region(c));
  void* crecido = std::realloc(c, 4096);
  ASSERT_NE(crecido, nullptr);
  EXPECT_TRUE(mi_is_in_heap_region(crecido));
  std::free(crecido);

  const auto objeto = std::make_unique<long[]>(64);
  EXPECT_TRUE(mi_is_in_heap_region(objeto.get()));

  // Qt's own library allocates a text's buffer (the literal is copied into a new one).
  const QString texto = QString::fromLatin1("SELECT * FROM V_MA_ARTICULOS").repeated(8);
  EXPECT_TRUE(mi_is_in_heap_region(texto.constData()));
  QByteArray bytes(1 << 16, 'x');
  EXPECT_TRUE(mi_is_in_heap_region(bytes.constData()));
}

TEST(Asignador, LaMemoriaLiberadaQuedaParaElProceso) {
  // The executable's own settings are in place before any test runs.
  EXPECT_FALSE(mi_option_is_enabled(mi_option_allow_decommit));
}

}  // namespace
