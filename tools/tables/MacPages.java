// Prints the code point of every byte of the JDK's Mac code pages that the system's iconv lacks, for
// tools/tables/polyling_charsets.py, which runs it with `java MacPages.java NAME...`.
// Output: one line per page, its name and then 256 fields, the code point of each byte in hex or "-"
// where the page holds no single character.
import java.nio.ByteBuffer;
import java.nio.CharBuffer;
import java.nio.charset.CharacterCodingException;
import java.nio.charset.Charset;
import java.nio.charset.CharsetDecoder;
import java.nio.charset.CodingErrorAction;

public class MacPages {
  public static void main(String[] names) {
    for (String name : names) {
      CharsetDecoder decoder =
          Charset.forName(name)
              .newDecoder()
              .onMalformedInput(CodingErrorAction.REPORT)
              .onUnmappableCharacter(CodingErrorAction.REPORT);
      StringBuilder line = new StringBuilder(name);
      for (int b = 0; b < 256; b++) {
        String field = "-";
        try {
          CharBuffer chars = decoder.reset().decode(ByteBuffer.wrap(new byte[] {(byte) b}));
          if (chars.length() > 0 && chars.codePoints().count() == 1) {
            field = Integer.toHexString(chars.toString().codePointAt(0));
          }
        } catch (CharacterCodingException e) {
          field = "-";
        }
        line.append(' ').append(field);
      }
      System.out.println(line);
    }
  }
}
