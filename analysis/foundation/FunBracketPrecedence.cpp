// The bracketing prepass of the formula language.
//
// Pass 1 puts "(" and ")" around the two operands of every "*" and "/", pass 2 around those of
// every "-" between two operands, so that the evaluator, which splits a text at the first
// operator from the left, computes "+", "-", "*" and "/" as arithmetic does. For the operator
// at i:
// - The left operand ends at i. Walking left, it begins after the first operator met, after the
//   start of the text, or after the "(" or "{" that holds it or the "}" of an IF branch before
//   it: each of these starts an operand as the start of the text does, and "(" is inserted
//   there. A "+" or "-" right after "(", "{" or "}" is the operand's sign and is passed over.
//   When "(", "{" or "}" stands directly before the operator, the operator is itself a sign
//   ((-3), 2*(-3), IF(-1){...}) and nothing is inserted on either side.
// - A group directly before the operator is one operand together with the head before it
//   (SIN, ROUND, MM2IN, IF, ??, ...) and a sign before that: ROUND(2.4)*2 is (ROUND(2.4)*2).
// - The right operand is closed by ")" before the next operator, before a ")" or "}" that ends
//   it, or at the end of the text. A group directly after the operator is the operand with
//   what follows it up to the next operator; a group further on is closed before, so a
//   function on the right of "*", "/" or "-" needs parentheses of its own: 2*SIN(30) becomes
//   (2*SIN)(30) and fails, 2*(SIN(30)) gives 0.999540205286204.
// - An operator right after the operator, or a ")" right after it, or a group without its
//   other parenthesis fails the bracketing, and so does an operator of a pass in the first
//   position of the text (-5+3 fails, 0-5+3 gives -2).
// Comparisons, "&" and "|" are not bracketed: 5+1>3*2 gives 5+(1>6) = 5, and comparisons joined
// by "&" or "|" need their own parentheses.
#include "analysis/foundation/FunBracketPrecedence.h"

#include "analysis/foundation/FormulaLanguage.h"

namespace analysis {

namespace {

constexpr std::size_t npos = std::string::npos;

// Operators that end an operand in the bracketing.
bool IsBracketOperator(char c) {
    return c == '*' || c == '/' || c == '+' || c == '-' || c == '=' || c == '<' || c == '>';
}

// Characters of a function head before a group (SIN, ROUND, MM2IN, ??, ...): the group and its
// head make one operand, so ROUND(2.4)*2 is (ROUND(2.4)*2) and gives 4.
bool IsFunctionLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '?';
}

// Characters that start an operand the way the start of the text does.
bool StartsOperand(char c) {
    return c == '(' || c == '{' || c == '}';
}

// True when the "+" or "-" at k is the sign of the operand after it.
bool IsSignAt(const std::string& t, std::size_t k) {
    return (t[k] == '+' || t[k] == '-') && k > 0 && StartsOperand(t[k - 1]);
}

// The position after the head and sign of the group whose ")" is at k, where "(" goes in;
// npos when the group has no "(".
std::size_t GroupOperandStart(const std::string& t, std::size_t k) {
    long depth = 1;
    for (std::size_t w = k; w-- > 0;) {
        char d = t[w];
        if (d == ')') {
            ++depth;
        } else if (d == '(') {
            if (--depth < 0)
                return w + 1;
        } else if (depth == 0 && !IsFunctionLetter(d) && !IsSignAt(t, w)) {
            return w + 1;
        }
    }
    return depth > 0 ? npos : 0;
}

// The left operand of the operator at i. False when the bracketing fails; `opened` is the
// position of the "(" put in before the operand, npos when none went in.
bool BracketLeft(std::string& t, std::size_t& i, std::size_t& opened) {
    opened = npos;
    if (i == 0)
        return false;
    std::size_t insertAt = 0;
    for (std::size_t k = i; k-- > 0;) {
        char c = t[k];
        if (IsSignAt(t, k) && k + 1 < i)
            continue;
        if (IsBracketOperator(c)) {
            insertAt = k + 1;
            break;
        }
        if (StartsOperand(c)) {
            if (k + 1 == i)
                return true; // the operator is a sign
            insertAt = k + 1;
            break;
        }
        if (c == ')') {
            if (k + 1 < i)
                return true; // a group further left bounds the operand
            insertAt = GroupOperandStart(t, k);
            if (insertAt == npos)
                return false;
            break;
        }
    }
    t.insert(insertAt, 1, '(');
    ++i;
    opened = insertAt;
    return true;
}

// The end of the group that opens at m, with what follows it up to the next operator: the
// position where ")" goes in, npos when the group is not closed.
std::size_t GroupOperandEnd(const std::string& t, std::size_t m) {
    long depth = 1;
    std::size_t w = m + 1;
    for (; w < t.size(); ++w) {
        char d = t[w];
        if (d == '(') {
            ++depth;
        } else if (d == ')') {
            if (--depth < 0)
                break;
        } else if ((IsBracketOperator(d) || d == '}' || d == '{') && depth == 0) {
            break;
        }
    }
    return depth > 0 ? npos : w;
}

// The right operand of the operator at i, whose left operand was opened at `opened` or not
// (npos). False when the bracketing fails.
bool BracketRight(std::string& t, std::size_t& i, std::size_t opened) {
    std::size_t closeAt = t.size();
    for (std::size_t m = i + 1; m < t.size(); ++m) {
        char c = t[m];
        if (IsBracketOperator(c) || c == ')') {
            if (m == i + 1)
                return false;
            closeAt = m;
            break;
        }
        if (c == '(') {
            closeAt = m;
            if (m == i + 1 && opened != npos) {
                closeAt = GroupOperandEnd(t, m);
                if (closeAt == npos)
                    return false;
            }
            break;
        }
        if (c == '}') {
            closeAt = m;
            break;
        }
    }
    if (opened == npos)
        return true;
    if (closeAt < t.size() && t[closeAt] == ')' && opened > 0 && t[opened - 1] == '(') {
        // The two operands already fill a pair of parentheses: (3*2) stays as it is.
        t.erase(opened, 1);
        --i;
    } else {
        t.insert(closeAt, 1, ')');
        ++i;
    }
    return true;
}

bool BracketPass(std::string& t, bool multiplicative) {
    for (std::size_t i = 0; i < t.size(); ++i) {
        char c = t[i];
        bool ofPass = multiplicative ? (c == '*' || c == '/') : c == '-';
        if (!ofPass)
            continue;
        std::size_t opened = npos;
        if (!BracketLeft(t, i, opened) || !BracketRight(t, i, opened))
            return false;
    }
    return true;
}

} // namespace

std::int16_t FunBracketPrecedence(std::string& text) {
    // Bracketing nests chains of "*", "/" and "-"; a text that would evaluate far too deep is
    // refused before its work, which grows with the number of operators times the length.
    if (EvaluationDepthAtLeast(text) > 4 * kMaxEvaluationDepth)
        return -1;
    if (!BracketPass(text, true) || !BracketPass(text, false))
        return -1;
    return 0;
}

} // namespace analysis
