/*
 * Calls Java methods and constructors and reads static fields by name, choosing members by whether
 * the arguments fit. Invoke looks among remembered choices first; on a miss it walks the public
 * methods, takes the first fit, remembers it if no argument is an object, then converts the
 * arguments and makes the call. Construct and GetStaticObject use the same ids and helpers but
 * search afresh. Results and converted arguments are local references in the caller's frame, so a
 * caller should hold a LocalFrame and take what it keeps out of it.
 */
#include "platform/java/reflection.h"

#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/java/exceptions.h"
#include "platform/java/local_frame.h"
#include "platform/java/text.h"

namespace engine::java::reflection {
namespace {

constexpr jint kStaticModifier = 0x0008;  // java.lang.reflect.Modifier.STATIC

// The values from Void to Double double as indices into Ids::primitives, so their order must match
// the wrapper list in LoadIds. Reference has no entry there and must stay last.
enum class JavaType { Void, Boolean, Byte, Char, Short, Int, Long, Float, Double, Reference };

// Method ids and class objects of java.lang and java.lang.reflect, looked up once per process.
struct Ids {
    // Method ids are not references and stay valid while their class is loaded, which for these
    // core classes is the life of the VM. The class objects below do need global references.
    jmethodID getMethods, getConstructors, getField, isPrimitive;
    jmethodID methodName, methodParameters, methodReturnType, methodModifiers;
    jmethodID constructorParameters;
    jmethodID fieldType, fieldModifiers;
    jclass integerClass, booleanClass, stringClass;
    jmethodID integerValueOf, booleanValueOf;
    // The primitive class objects (int.class, ...), in JavaType order from Void to Double.
    jclass primitives[9];
};

// A local reference would die with the current frame and is bound to this thread; the ids are
// shared by all threads.
jclass GlobalClass(JNIEnv* env, const char* name) {
    jclass local = env->FindClass(name);
    ThrowIfPending(env);
    auto global = static_cast<jclass>(env->NewGlobalRef(local));
    env->DeleteLocalRef(local);
    return global;
}

jmethodID Method(JNIEnv* env, jclass type, const char* name, const char* signature) {
    jmethodID id = env->GetMethodID(type, name, signature);
    ThrowIfPending(env);
    return id;
}

// FindClass cannot look up a primitive type by name, so the class object is read from the
// wrapper's TYPE field: Integer.TYPE is int.class.
jclass PrimitiveClass(JNIEnv* env, const char* wrapper) {
    LocalFrame frame(env, 4);
    jclass wrapperClass = env->FindClass(wrapper);
    ThrowIfPending(env);
    jfieldID typeField = env->GetStaticFieldID(wrapperClass, "TYPE", "Ljava/lang/Class;");
    ThrowIfPending(env);
    return static_cast<jclass>(
        env->NewGlobalRef(env->GetStaticObjectField(wrapperClass, typeField)));
}

Ids LoadIds(JNIEnv* env) {
    LocalFrame frame(env, 8);
    Ids ids{};
    jclass classClass = env->FindClass("java/lang/Class");
    jclass methodClass = env->FindClass("java/lang/reflect/Method");
    jclass constructorClass = env->FindClass("java/lang/reflect/Constructor");
    jclass fieldClass = env->FindClass("java/lang/reflect/Field");
    ThrowIfPending(env);
    ids.getMethods = Method(env, classClass, "getMethods", "()[Ljava/lang/reflect/Method;");
    ids.getConstructors =
        Method(env, classClass, "getConstructors", "()[Ljava/lang/reflect/Constructor;");
    ids.getField =
        Method(env, classClass, "getField", "(Ljava/lang/String;)Ljava/lang/reflect/Field;");
    ids.isPrimitive = Method(env, classClass, "isPrimitive", "()Z");
    ids.methodName = Method(env, methodClass, "getName", "()Ljava/lang/String;");
    ids.methodParameters = Method(env, methodClass, "getParameterTypes", "()[Ljava/lang/Class;");
    ids.methodReturnType = Method(env, methodClass, "getReturnType", "()Ljava/lang/Class;");
    ids.methodModifiers = Method(env, methodClass, "getModifiers", "()I");
    ids.constructorParameters =
        Method(env, constructorClass, "getParameterTypes", "()[Ljava/lang/Class;");
    ids.fieldType = Method(env, fieldClass, "getType", "()Ljava/lang/Class;");
    ids.fieldModifiers = Method(env, fieldClass, "getModifiers", "()I");
    ids.integerClass = GlobalClass(env, "java/lang/Integer");
    ids.booleanClass = GlobalClass(env, "java/lang/Boolean");
    ids.stringClass = GlobalClass(env, "java/lang/String");
    ids.integerValueOf =
        env->GetStaticMethodID(ids.integerClass, "valueOf", "(I)Ljava/lang/Integer;");
    ids.booleanValueOf =
        env->GetStaticMethodID(ids.booleanClass, "valueOf", "(Z)Ljava/lang/Boolean;");
    ThrowIfPending(env);
    const char* wrappers[] = {"java/lang/Void",      "java/lang/Boolean", "java/lang/Byte",
                              "java/lang/Character", "java/lang/Short",   "java/lang/Integer",
                              "java/lang/Long",      "java/lang/Float",   "java/lang/Double"};
    // Index 0 gets void, index 5 int and index 8 double, the same positions as in JavaType.
    for (int i = 0; i < 9; ++i) ids.primitives[i] = PrimitiveClass(env, wrappers[i]);
    return ids;
}

const Ids& GetIds(JNIEnv* env) {
    static std::once_flag once;
    static Ids ids;
    // If loading throws, the flag stays unset and the next call tries again. Other threads wait
    // here until the ids are complete.
    std::call_once(once, [env] { ids = LoadIds(env); });
    return ids;
}

bool IsPrimitive(JNIEnv* env, const Ids& ids, jclass type) {
    const bool primitive = env->CallBooleanMethod(type, ids.isPrimitive);
    ThrowIfPending(env);
    return primitive;
}

// Compares with IsSameObject because two references to one class can differ as pointers. The kind
// must not be Reference, which would index past the array.
bool IsPrimitiveOf(JNIEnv* env, const Ids& ids, jclass type, JavaType kind) {
    return env->IsSameObject(type, ids.primitives[static_cast<int>(kind)]);
}

// Finds the type's position among the primitives: int.class matches at 5 and gives Int. String
// matches none and is a Reference, as is the wrapper class Integer.
JavaType Classify(JNIEnv* env, const Ids& ids, jclass type) {
    for (int i = 0; i < 9; ++i) {
        if (env->IsSameObject(type, ids.primitives[i])) return static_cast<JavaType>(i);
    }
    return JavaType::Reference;
}

// Whether `arg` can be passed for a parameter of type `parameter`.
bool Fits(JNIEnv* env, const Ids& ids, jclass parameter, const JavaArg& arg) {
    // An int is not widened: it fits int, Integer, Number or Object, but not long or float.
    // IsAssignableFrom takes the source class first and the target second.
    if (std::holds_alternative<int>(arg)) {
        return IsPrimitiveOf(env, ids, parameter, JavaType::Int) ||
               env->IsAssignableFrom(ids.integerClass, parameter);
    }
    if (std::holds_alternative<bool>(arg)) {
        return IsPrimitiveOf(env, ids, parameter, JavaType::Boolean) ||
               env->IsAssignableFrom(ids.booleanClass, parameter);
    }
    if (std::holds_alternative<std::string>(arg)) {
        return env->IsAssignableFrom(ids.stringClass, parameter);
    }
    const JavaObject& object = std::get<JavaObject>(arg);
    // JNI's IsInstanceOf answers true for null with any class, so primitive parameters have to be
    // ruled out here.
    if (object.Empty()) return !IsPrimitive(env, ids, parameter);
    return env->IsInstanceOf(object.Get(), parameter);
}

bool AllFit(JNIEnv* env, const Ids& ids, jobjectArray parameters, const JavaArgs& args) {
    // A varargs method counts as having one array parameter, so loose arguments do not fit it. No
    // arguments fit a method without parameters.
    if (env->GetArrayLength(parameters) != static_cast<jsize>(args.size())) return false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A frame for each parameter frees its class reference on both the early return and the
        // normal path.
        LocalFrame frame(env, 2);
        auto parameter =
            static_cast<jclass>(env->GetObjectArrayElement(parameters, static_cast<jsize>(i)));
        if (!Fits(env, ids, parameter, args[i])) return false;
    }
    return true;
}

// The JNI value for `arg`, passed for a parameter of type `parameter` that it fits. Boxed values
// and strings are local references in the caller's frame.
jvalue Convert(JNIEnv* env, const Ids& ids, jclass parameter, const JavaArg& arg) {
    jvalue value{};
    if (const auto* number = std::get_if<int>(&arg)) {
        if (IsPrimitiveOf(env, ids, parameter, JavaType::Int)) {
            value.i = *number;
        } else {
            // Boxed through valueOf, as Java does it: 7 passed for an Object parameter arrives as
            // Integer 7.
            value.l = env->CallStaticObjectMethod(ids.integerClass, ids.integerValueOf, *number);
        }
    } else if (const auto* flag = std::get_if<bool>(&arg)) {
        if (IsPrimitiveOf(env, ids, parameter, JavaType::Boolean)) {
            value.z = *flag ? JNI_TRUE : JNI_FALSE;
        } else {
            value.l = env->CallStaticObjectMethod(ids.booleanClass, ids.booleanValueOf,
                                                  static_cast<jboolean>(*flag));
        }
    } else if (const auto* text = std::get_if<std::string>(&arg)) {
        value.l = NewJavaString(env, *text);
    } else {
        // This is the handle's own global reference, not a new one, so the argument list must
        // outlive the call.
        value.l = std::get<JavaObject>(arg).Get();
    }
    ThrowIfPending(env);
    return value;
}

// Expects arguments that passed AllFit for the same parameters. A LocalFrame around each step
// would also free the boxed values and strings that the call still needs, so only the parameter's
// class reference is deleted.
std::vector<jvalue> ConvertAll(JNIEnv* env, const Ids& ids, jobjectArray parameters,
                               const JavaArgs& args) {
    std::vector<jvalue> values;
    values.reserve(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        auto parameter =
            static_cast<jclass>(env->GetObjectArrayElement(parameters, static_cast<jsize>(i)));
        values.push_back(Convert(env, ids, parameter, args[i]));
        env->DeleteLocalRef(parameter);
    }
    return values;
}

jobjectArray CallForArray(JNIEnv* env, jobject target, jmethodID method) {
    auto array = static_cast<jobjectArray>(env->CallObjectMethod(target, method));
    ThrowIfPending(env);
    return array;
}

jint Modifiers(JNIEnv* env, jobject member, jmethodID getModifiers) {
    const jint modifiers = env->CallIntMethod(member, getModifiers);
    ThrowIfPending(env);
    return modifiers;
}

// Boolean means the primitive: a method returning java.lang.Boolean is a Reference and answers to
// Object instead. A void method suits only Anything.
bool ResultFits(JavaType returns, Wanted wanted) {
    switch (wanted) {
        case Wanted::Boolean:
            return returns == JavaType::Boolean;
        case Wanted::Object:
            return returns == JavaType::Reference;
        case Wanted::Anything:
            return true;
    }
    return false;
}

// The index is the method's place in the array given to Choose. Choose's frame frees its reference
// to the method, so Invoke uses the index to fetch it again.
struct Chosen {
    jmethodID id;
    JavaType returns;
    bool isStatic;
    jsize index;
};

// Takes the first method that fits, in the order getMethods returns them, and does not look for
// the closest overload as the Java compiler would. Given f(int) and f(Object) with the argument 3,
// both fit and the earlier one in the array is taken. Java does not specify that order.
std::optional<Chosen> Choose(JNIEnv* env, const Ids& ids, jobjectArray methods,
                             std::string_view name, const JavaArgs& args, bool staticOnly,
                             Wanted wanted) {
    const jsize count = env->GetArrayLength(methods);
    for (jsize i = 0; i < count; ++i) {
        // Opened anew for each method, so the references do not pile up over a class with hundreds
        // of them.
        LocalFrame frame(env, 8);
        jobject method = env->GetObjectArrayElement(methods, i);
        auto methodName = static_cast<jstring>(env->CallObjectMethod(method, ids.methodName));
        ThrowIfPending(env);
        // The name is tested first, which spares the other methods the further reflection calls
        // below.
        if (ToUtf8(env, methodName) != name) continue;
        const bool isStatic = Modifiers(env, method, ids.methodModifiers) & kStaticModifier;
        auto returnType = static_cast<jclass>(env->CallObjectMethod(method, ids.methodReturnType));
        ThrowIfPending(env);
        const JavaType returns = Classify(env, ids, returnType);
        // Without an instance only static methods qualify; with one, both static and instance
        // methods do.
        if ((staticOnly && !isStatic) || !ResultFits(returns, wanted)) continue;
        if (!AllFit(env, ids, CallForArray(env, method, ids.methodParameters), args)) continue;
        // The method id remains usable after this frame is popped, while the method object does
        // not.
        return Chosen{env->FromReflectedMethod(method), returns, isStatic, i};
    }
    return std::nullopt;
}

// Picks the instance or the static JNI function by whether there is an instance. The shared type R
// makes the compiler reject a pair whose return types differ.
template <typename R>
R Dispatch(JNIEnv* env, jclass type, jobject instance, jmethodID id, const jvalue* args,
           R (JNIEnv::*onInstance)(jobject, jmethodID, const jvalue*),
           R (JNIEnv::*onClass)(jclass, jmethodID, const jvalue*)) {
    return instance != nullptr ? (env->*onInstance)(instance, id, args)
                               : (env->*onClass)(type, id, args);
}

// JNI has a separate function for each return type, and the one called must match the method. Only
// the matching member of the result is set; for void it stays zero. An object result is a local
// reference in the caller's frame.
jvalue Call(JNIEnv* env, jclass type, jobject instance, jmethodID id, JavaType returns,
            const jvalue* args) {
    jvalue result{};
    switch (returns) {
        case JavaType::Void:
            Dispatch(env, type, instance, id, args, &JNIEnv::CallVoidMethodA,
                     &JNIEnv::CallStaticVoidMethodA);
            break;
        case JavaType::Boolean:
            result.z = Dispatch(env, type, instance, id, args, &JNIEnv::CallBooleanMethodA,
                                &JNIEnv::CallStaticBooleanMethodA);
            break;
        case JavaType::Byte:
            result.b = Dispatch(env, type, instance, id, args, &JNIEnv::CallByteMethodA,
                                &JNIEnv::CallStaticByteMethodA);
            break;
        case JavaType::Char:
            result.c = Dispatch(env, type, instance, id, args, &JNIEnv::CallCharMethodA,
                                &JNIEnv::CallStaticCharMethodA);
            break;
        case JavaType::Short:
            result.s = Dispatch(env, type, instance, id, args, &JNIEnv::CallShortMethodA,
                                &JNIEnv::CallStaticShortMethodA);
            break;
        case JavaType::Int:
            result.i = Dispatch(env, type, instance, id, args, &JNIEnv::CallIntMethodA,
                                &JNIEnv::CallStaticIntMethodA);
            break;
        case JavaType::Long:
            result.j = Dispatch(env, type, instance, id, args, &JNIEnv::CallLongMethodA,
                                &JNIEnv::CallStaticLongMethodA);
            break;
        case JavaType::Float:
            result.f = Dispatch(env, type, instance, id, args, &JNIEnv::CallFloatMethodA,
                                &JNIEnv::CallStaticFloatMethodA);
            break;
        case JavaType::Double:
            result.d = Dispatch(env, type, instance, id, args, &JNIEnv::CallDoubleMethodA,
                                &JNIEnv::CallStaticDoubleMethodA);
            break;
        case JavaType::Reference:
            result.l = Dispatch(env, type, instance, id, args, &JNIEnv::CallObjectMethodA,
                                &JNIEnv::CallStaticObjectMethodA);
            break;
    }
    // Must come before the result is used: after a Java exception the returned value means
    // nothing.
    ThrowIfPending(env);
    return result;
}

[[noreturn]] void ThrowNoSuchMethod(std::string_view name) {
    throw JavaException("java.lang.NoSuchMethodError: " + std::string(name));
}

// A method once chosen for a class, a name and arguments of given kinds, with how each argument
// is passed. Choosing walks every public method of the class through reflection, which fills the
// Java heap with garbage; a call that comes again (every frame, every advert request) finds its
// method here instead. Calls with object arguments are not remembered: whether an object fits
// depends on its class, not its kind.
struct Remembered {
    jclass type;  // global reference
    std::string name;
    std::string kinds;
    // This and staticOnly are part of the key, since the same name and arguments can lead to
    // another method when another result is wanted or there is no instance.
    Wanted wanted;
    bool staticOnly;
    Chosen chosen;
    std::vector<bool> primitive;  // per argument: passed as int/boolean rather than boxed
};

// Guards the list itself. Entries are not changed or removed once added, so a pointer from Recall
// can be read after the lock is released.
std::mutex g_rememberedMutex;
std::deque<Remembered> g_remembered;  // a deque: entries stay where they are as it grows

// One letter per argument ('i', 'z', 's'); empty when an argument is an object.
std::optional<std::string> KindsOf(const JavaArgs& args) {
    // The arguments 5, true and "a" give "izs". An empty argument list gives an empty string,
    // which is a valid key and differs from nullopt.
    std::string kinds;
    for (const JavaArg& arg : args) {
        if (std::holds_alternative<int>(arg)) {
            kinds += 'i';
        } else if (std::holds_alternative<bool>(arg)) {
            kinds += 'z';
        } else if (std::holds_alternative<std::string>(arg)) {
            kinds += 's';
        } else {
            return std::nullopt;
        }
    }
    return kinds;
}

const Remembered* Recall(JNIEnv* env, jclass type, std::string_view name, std::string_view kinds,
                         Wanted wanted, bool staticOnly) {
    std::lock_guard lock(g_rememberedMutex);
    for (const Remembered& entry : g_remembered) {
        // The plain comparisons come first, so the JNI call is made only for entries that already
        // match in all else.
        if (entry.name == name && entry.kinds == kinds && entry.wanted == wanted &&
            entry.staticOnly == staticOnly && env->IsSameObject(entry.type, type)) {
            return &entry;
        }
    }
    return nullptr;
}

void Remember(JNIEnv* env, const Ids& ids, jclass type, std::string_view name, std::string kinds,
              Wanted wanted, bool staticOnly, const Chosen& chosen, jobjectArray parameters) {
    // The global reference also keeps the class from being unloaded, which would make the stored
    // method id invalid.
    Remembered entry{static_cast<jclass>(env->NewGlobalRef(type)),
                     std::string(name),
                     std::move(kinds),
                     wanted,
                     staticOnly,
                     chosen,
                     {}};
    const jsize count = env->GetArrayLength(parameters);
    for (jsize i = 0; i < count; ++i) {
        LocalFrame frame(env, 2);
        auto parameter = static_cast<jclass>(env->GetObjectArrayElement(parameters, i));
        entry.primitive.push_back(IsPrimitive(env, ids, parameter));
    }
    // Locked only for the insertion, so the reflection calls above run outside the lock. Two
    // threads that miss at the same time may both add an entry; Recall then returns the earlier
    // one.
    std::lock_guard lock(g_rememberedMutex);
    g_remembered.push_back(std::move(entry));
}

// The arguments as a remembered method takes them.
std::vector<jvalue> ConvertRemembered(JNIEnv* env, const Ids& ids, const Remembered& entry,
                                      const JavaArgs& args) {
    // Does the work of ConvertAll without fetching the parameter types: the stored flags already
    // tell whether to box. The arguments must have the kinds the entry was found by, as these give
    // the same count and order.
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (const auto* number = std::get_if<int>(&args[i])) {
            if (entry.primitive[i]) {
                values[i].i = *number;
            } else {
                values[i].l =
                    env->CallStaticObjectMethod(ids.integerClass, ids.integerValueOf, *number);
            }
        } else if (const auto* flag = std::get_if<bool>(&args[i])) {
            if (entry.primitive[i]) {
                values[i].z = *flag ? JNI_TRUE : JNI_FALSE;
            } else {
                values[i].l = env->CallStaticObjectMethod(ids.booleanClass, ids.booleanValueOf,
                                                          static_cast<jboolean>(*flag));
            }
        } else {
            // Only strings reach this branch, because KindsOf gives no key for a call with an
            // object argument.
            values[i].l = NewJavaString(env, std::get<std::string>(args[i]));
        }
        // Checked after each argument, since most JNI functions must not be called while an
        // exception is pending.
        ThrowIfPending(env);
    }
    return values;
}

}  // namespace

// A null instance asks for a static method of the given type. The caller's frame holds the method
// array, the parameter array and the converted arguments until the call is over.
jvalue Invoke(JNIEnv* env, jclass type, jobject instance, std::string_view name,
              const JavaArgs& args, Wanted wanted) {
    const Ids& ids = GetIds(env);
    const bool staticOnly = instance == nullptr;
    const std::optional<std::string> kinds = KindsOf(args);
    // With an object argument there is no key, so such a call goes through the full search each
    // time.
    const Remembered* known = kinds ? Recall(env, type, name, *kinds, wanted, staticOnly) : nullptr;
    if (known) {
        const std::vector<jvalue> values = ConvertRemembered(env, ids, *known, args);
        // A static method found through an instance is called on the class; the null makes
        // Dispatch take the static function.
        return Call(env, type, known->chosen.isStatic ? nullptr : instance, known->chosen.id,
                    known->chosen.returns, values.data());
    }
    jobjectArray methods = CallForArray(env, type, ids.getMethods);
    const auto chosen = Choose(env, ids, methods, name, args, staticOnly, wanted);
    if (!chosen) ThrowNoSuchMethod(name);
    jobject method = env->GetObjectArrayElement(methods, chosen->index);
    jobjectArray parameters = CallForArray(env, method, ids.methodParameters);
    // Stored before the call is made, so a method that throws is still found directly next time.
    if (kinds) Remember(env, ids, type, name, *kinds, wanted, staticOnly, *chosen, parameters);
    const std::vector<jvalue> values = ConvertAll(env, ids, parameters, args);
    return Call(env, type, chosen->isStatic ? nullptr : instance, chosen->id, chosen->returns,
                values.data());
}

// Takes the first public constructor that fits, in the order Java returns them. The new object is
// a local reference for the caller.
jobject Construct(JNIEnv* env, jclass type, const JavaArgs& args) {
    const Ids& ids = GetIds(env);
    jobjectArray constructors = CallForArray(env, type, ids.getConstructors);
    const jsize count = env->GetArrayLength(constructors);
    for (jsize i = 0; i < count; ++i) {
        jobject constructor = env->GetObjectArrayElement(constructors, i);
        jobjectArray parameters = CallForArray(env, constructor, ids.constructorParameters);
        if (AllFit(env, ids, parameters, args)) {
            const std::vector<jvalue> values = ConvertAll(env, ids, parameters, args);
            jobject created =
                env->NewObjectA(type, env->FromReflectedMethod(constructor), values.data());
            ThrowIfPending(env);
            return created;
        }
        // Freed by hand because this loop has no frame of its own; one would also free the created
        // object on return.
        env->DeleteLocalRef(parameters);
        env->DeleteLocalRef(constructor);
    }
    // Java's internal name for a constructor, so the text reads as the VM's own error would.
    ThrowNoSuchMethod("<init>");
}

jobject GetStaticObject(JNIEnv* env, jclass type, std::string_view name) {
    const Ids& ids = GetIds(env);
    jstring fieldName = NewJavaString(env, name);
    // getField sees public fields, inherited ones included. For an unknown name it raises
    // NoSuchFieldException, which the next line passes on.
    jobject field = env->CallObjectMethod(type, ids.getField, fieldName);
    ThrowIfPending(env);
    const bool isStatic = Modifiers(env, field, ids.fieldModifiers) & kStaticModifier;
    auto fieldType = static_cast<jclass>(env->CallObjectMethod(field, ids.fieldType));
    ThrowIfPending(env);
    // GetStaticObjectField must be given a static field of reference type, so an instance field or
    // a static int is refused as if it did not exist.
    if (!isStatic || IsPrimitive(env, ids, fieldType)) {
        throw JavaException("java.lang.NoSuchFieldError: " + std::string(name));
    }
    jobject value = env->GetStaticObjectField(type, env->FromReflectedField(field));
    ThrowIfPending(env);
    return value;
}

}  // namespace engine::java::reflection
