#pragma once
// cStringBuilder: a growable text buffer. It keeps spare room after the text it holds and grows
// in whole steps (ChunkSize, 8192 characters at construction), so appending a character at a
// time costs one copy of that character, not one copy of the whole text.
//
// Sizes are in characters outside; inside they are kept in bytes, two per character, as the
// runtime's texts count them. Positions for Insert and Remove count from 0; Find answers from 1.
// An index outside the text held raises vb::VbError 9 (Subscript out of range).
#include <QString>

#include "platform/vb/Constants.h"

namespace common {

class cStringBuilder {
 public:
  cStringBuilder();

  int Length() const { return usados_ / 2; }
  int Capacity() const { return capacidad_ / 2; }
  int ChunkSize() const { return paso_ / 2; }
  // The growth step in characters; below 1 raises error 5 (the buffer could never grow).
  void SetChunkSize(int caracteres);

  QString toString() const;
  // Replaces the content; an empty text empties the buffer and gives back its room.
  void TheString(const QString& texto);
  void Clear();

  void Append(const QString& texto);
  void Append(QChar caracter);
  void AppendByVal(QString texto) { Append(texto); }
  void AppendNL(const QString& texto);
  void Insert(int posicion, const QString& texto);
  void InsertByVal(int posicion, QString texto) { Insert(posicion, texto); }
  void Remove(int posicion, int cantidad);
  // The position (from 1) of the text in the text held, searched from inicio (from 1; 0 or less:
  // from the beginning), or 0. Only matches that lie wholly within the text held count.
  int Find(const QString& texto, int inicio = 0, vb::CompareMethod comparacion = vb::vbBinaryCompare) const;
  // Gives back spare room beyond one growth step.
  void HeapMinimize();

 private:
  void Crecer(qsizetype bytesNecesarios);

  QString buffer_;   // Capacity() characters; the spare room holds blanks
  int usados_ = 0;   // bytes held
  int capacidad_ = 0;
  int paso_ = 16384;
};

}  // namespace common
