// The console messages of the dictionary code (private).
#pragma once

#include "base/support/literals.h"
#include "base/support/message.h"
#include "base/support/types.h"

namespace dicmsg {

// The short texts serve as the second argument of HGMsgShow, behind the message itself. Being
// inline, each pointer is one object shared by all sources that include this header.
inline const HGByte* const kError = "오류"_ks;
inline const HGByte* const kWarning = "경고"_ks;
inline const HGByte* const kConfirm = "확인"_ks;

inline const HGByte* const kReadError = "사전을 읽는데 오류가 발생하였습니다."_ks;
inline const HGByte* const kMachineState = "기계 상태와 자료의 기계상태가 일치하지 않습니다."_ks;
inline const HGByte* const kFormatSize = "형태소 사전의 포맷 크기가 일치하지 않습니다."_ks;
inline const HGByte* const kBlockRead = "데이터를 읽는데 오류가 발생하였습니다."_ks;
inline const HGByte* const kBlockWrite = "데이터를 기록하는데 오류가 발생하였습니다."_ks;
// OpenAndLoad shows this whenever its open step returns null, then shows the path as a second
// message.
inline const HGByte* const kNotADictionary = "이 파일은 형태소 사전이 아닙니다."_ks;
inline const HGByte* const kCannotOpen = "파일을 열 수 없습니다"_ks;
// The identifier is plain text here, since macros are not expanded inside a literal.
inline const HGByte* const kMorphCheckTooLong =
    "InternalCheckString보다 __MRPDIC_INT_CHECK_STRING__의 크기가 더 큽니다.\n조정하십시오...."_ks;
inline const HGByte* const kSubstCheckTooLong =
    "InternalCheckString보다 __MSBDIC_INT_CHECK_STRING__의 크기가 더 큽니다.\n조정하십시오...."_ks;

inline void ReadError() {
  HGMsgShow(kReadError, kError);
}

}  // namespace dicmsg
